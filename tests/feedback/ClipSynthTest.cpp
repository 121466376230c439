// The four sound effects are short, clean (no clicks, no clipping) and sound like what they mean.
#include "feedback/ClipSynth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kRate = 44100;

double CrossingsPerSecond(const std::vector<float>& s) {
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
  return crossings * static_cast<double>(kRate) / static_cast<double>(s.size());
}

TEST(ClipSynthTest, EveryClipIsShortLoudEnoughAndEndsInSilence) {
  for (const std::string& name : ClipSynth::Names()) {
    SCOPED_TRACE(name);
    std::vector<float> s = ClipSynth::Render(name, kRate);
    ASSERT_FALSE(s.empty());
    EXPECT_LT(s.size(), static_cast<size_t>(kRate * 0.6));
    float peak = 0;
    for (float v : s) {
      ASSERT_TRUE(std::isfinite(v));
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 0.75f);  // room for a few to overlap
    EXPECT_LT(std::fabs(s.front()), 0.05f);  // starts without a click
    for (size_t i = s.size() - kRate / 1000; i < s.size(); ++i) EXPECT_LT(std::fabs(s[i]), 0.02f) << i;
    EXPECT_EQ(ClipSynth::Render(name, kRate), s);  // the same every launch
  }
}

TEST(ClipSynthTest, TheWrongBuzzIsLowAndTheCorrectChordBright) {
  double wrong = CrossingsPerSecond(ClipSynth::Render("wrong", kRate));
  double correct = CrossingsPerSecond(ClipSynth::Render("correct", kRate));
  double pop = CrossingsPerSecond(ClipSynth::Render("pop", kRate));
  double key = CrossingsPerSecond(ClipSynth::Render("key", kRate));
  EXPECT_LT(wrong * 4, correct);
  EXPECT_LT(pop, key);  // a soft pop under a crisp click
}

TEST(ClipSynthTest, LengthFollowsTheRateAndUnknownNamesGiveNothing) {
  EXPECT_NEAR(static_cast<double>(ClipSynth::Render("correct", 22050).size()),
              ClipSynth::Render("correct", 44100).size() / 2.0, 2);
  EXPECT_TRUE(ClipSynth::Render("fanfare", kRate).empty());
  EXPECT_TRUE(ClipSynth::Render("pop", 0).empty());
}

}  // namespace
