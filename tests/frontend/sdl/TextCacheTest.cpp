// Runs no longer drawn are let go, whether the labels change slowly or many at once.
#include "frontend/sdl/TextCache.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/sdl/RenderFixture.h"

using namespace rendertest;

namespace {

class TextCacheTest : public RenderTest {
 protected:
  std::vector<engine::Text*> labels;
  void BuildLabels(int count) {
    Build([&](engine::Scene& s) {
      MakeCamera(s);
      GameObject& canvas = MakeCanvas(s);
      for (int i = 0; i < count; ++i)
        labels.push_back(&AddLabel(Place(canvas, "label", {0, i * 100.0f, 1080, 100}), "0", 40, {1, 1, 1, 1}));
    });
  }
  size_t cached() { return frame().painter().text().size(); }
};

TEST_F(TextCacheTest, ALabelThatChangedIsLetGoAfterAWhile) {
  BuildLabels(1);
  for (int value = 1; value < 200; ++value) {
    labels[0]->text = std::to_string(value);
    Draw(270, 480);
  }
  for (int i = 0; i < 800; ++i) Draw(270, 480);
  EXPECT_EQ(cached(), 1u);
}

TEST_F(TextCacheTest, ManyLabelsChangingEveryFrameDoNotPileUp) {
  BuildLabels(12);  // like letters during a camera zoom: a new size every frame
  size_t most = 0;
  for (int frameNo = 0; frameNo < 300; ++frameNo) {
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->text = std::to_string(frameNo * 100 + static_cast<int>(i));
    Draw();
    most = std::max(most, cached());
  }
  EXPECT_LT(most, 1600u);
  // What the last frame drew is still there.
  for (int i = 0; i < 12; ++i) EXPECT_GT(CountOther({0, i * 100.0f, 1080, 100}, kBackground), 0) << i;
}

}  // namespace
