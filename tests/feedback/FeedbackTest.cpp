/*
 * Checks that sound and haptic requests follow the stored switches. Open builds a scene with an
 * audio manager, a haptic manager and a toggle for each, runs one frame and leaves pointers to
 * them in the fixture. The tests then call the managers and compare what was recorded in sounds
 * and haptics, in call order. A preference that the start should meet must be stored before Open.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/StoredPreferences.h"
#include "engine/Ui.h"
#include "feedback/AuidoManager.h"
#include "feedback/ClipSynth.h"
#include "feedback/HapticManager.h"
#include "feedback/NativeHaptics.h"

using namespace engine;

namespace {

class FeedbackTest : public EngineTest {
 protected:
  AuidoManager* audio = nullptr;
  HapticManager* haptic = nullptr;
  Toggle* soundSwitch = nullptr;
  Toggle* hapticSwitch = nullptr;
  void Open() {
    engine().RegisterScene(0, [this](Scene& s) {
      soundSwitch = &s.CreateObject("sound").AddComponent<Toggle>();
      hapticSwitch = &s.CreateObject("haptic").AddComponent<Toggle>();
      // The lambda reads audio when the switch changes, so it can be added before audio is set
      // below. A start that notified while mirroring the stored value would land here and flip
      // that value.
      soundSwitch->onValueChanged.Add([this](bool) { audio->ToggleHaptic(); });
      audio = &s.CreateObject("audio").AddComponent<AuidoManager>([this](AuidoManager& a) {
        a.pop = ClipSynth::Clip("pop");
        a.key = ClipSynth::Clip("key");
        a.onCorrect = ClipSynth::Clip("correct");
        a.onWrong = ClipSynth::Clip("wrong");
        a.toggles = {soundSwitch};
      });
      // This switch gets no listener, so the tests call ToggleHaptic on the manager themselves.
      haptic = &s.CreateObject("haptics").AddComponent<HapticManager>(
          [this](HapticManager& h) { h.toggles = {hapticSwitch}; });
    });
    engine().LoadScene(0);
    Frames(1);
  }
};

TEST_F(FeedbackTest, SoundPlaysEachClipWhileOnAndNothingWhileOff) {
  Open();
  EXPECT_TRUE(soundSwitch->isOn());
  audio->OnLetterPressed();
  audio->OnKeyPressed();
  audio->OnSubmitPressed();
  audio->OnWrong();
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"pop", "key", "correct", "wrong"}));
  // Stored behind the manager's back: the silent key press that follows shows the preference is
  // read at each play.
  StoredPreferences::SetInt(pref::Sound, 0);
  audio->OnKeyPressed();
  EXPECT_EQ(sounds->played.size(), 4u);
  audio->ToggleHaptic();
  EXPECT_EQ(StoredPreferences::GetInt(pref::Sound), 1);
  audio->OnKeyPressed();
  EXPECT_EQ(sounds->played.back(), "key");
}

// Clips named alone are made after the first frame, one a frame, and one played before its turn
// is made on the spot: every play has its samples.
TEST_F(FeedbackTest, ClipsNamedAloneAreMadeAfterTheStartOrWhenFirstPlayed) {
  engine().RegisterScene(0, [this](Scene& s) {
    audio = &s.CreateObject("audio").AddComponent<AuidoManager>([](AuidoManager& a) {
      a.key.name = "key";
      a.onWrong.name = "wrong";
      for (const char* name : {"reveal.1", "reveal.2", "reveal.3"}) a.reveal.push_back({name, nullptr});
      a.cleared.name = "cleared";
    });
  });
  engine().LoadScene(0);
  Frames(1);
  EXPECT_FALSE(audio->cleared.pcm);
  audio->OnCleared();
  ASSERT_TRUE(audio->cleared.pcm);
  EXPECT_EQ(audio->cleared.pcm->samples, ClipSynth::Render("cleared", ClipSynth::kRate));
  // At most five named clips still lack samples by now, so ten intervals leave room to spare.
  RunFor(10 * AuidoManager::kMakeEvery);
  for (const AudioClip* clip : {&audio->key, &audio->onWrong, &audio->reveal[0], &audio->reveal[2]})
    EXPECT_TRUE(clip->pcm && !clip->pcm->samples.empty()) << clip->name;
  // Making the samples ahead of time must not play them; the one sound is the clip asked for
  // above.
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"cleared"}));
}

TEST_F(FeedbackTest, AnOddStoredSoundReadsOffAndTogglesToOne) {
  // Stored before Open so that the start meets it. Only 1 counts as on, so 2 reads as off and the
  // toggle stores 1.
  StoredPreferences::SetInt(pref::Sound, 2);
  Open();
  EXPECT_FALSE(audio->Sound());
  EXPECT_FALSE(soundSwitch->isOn());  // mirrored at start without flipping the stored value
  EXPECT_FALSE(sounds->switchedOn);    // the platform may let its device rest
  EXPECT_EQ(StoredPreferences::GetInt(pref::Sound), 2);
  audio->ToggleHaptic();
  EXPECT_EQ(StoredPreferences::GetInt(pref::Sound), 1);
  EXPECT_TRUE(sounds->switchedOn);
}

TEST_F(FeedbackTest, EachFeedbackRequestsItsOwnKindAndOffReachesNothing) {
  Open();
  haptic->Light();
  haptic->Medium();
  haptic->Heavy();
  haptic->Failure();
  haptic->Success();
  haptic->Selection();
  using K = NativeHaptics::Kind;
  // Impact carries 0, 1 or 2 for light, medium and heavy; Notification carries 2 for a failure and
  // 0 for a success.
  EXPECT_EQ(haptics->requests, (std::vector<std::pair<K, int>>{{K::Impact, 0}, {K::Impact, 1}, {K::Impact, 2},
                                                     {K::Notification, 2}, {K::Notification, 0}, {K::Selection, 0}}));
  haptic->ToggleHaptic();
  EXPECT_EQ(StoredPreferences::GetInt(pref::Haptic), 0);
  haptics->requests.clear();
  haptic->Light();
  haptic->Success();
  haptic->Selection();
  EXPECT_TRUE(haptics->requests.empty());
}

TEST_F(FeedbackTest, TheBridgeAsksThePlatformWhetherHapticsAreSupported) {
  EXPECT_FALSE(NativeHaptics::IsSupported());  // the null platform has none
  // The request is passed on even though support was just denied, so callers see no filtering
  // here.
  NativeHaptics::Selection();
  EXPECT_EQ(haptics->requests, (std::vector<std::pair<NativeHaptics::Kind, int>>{{NativeHaptics::Kind::Selection, 0}}));
}

}  // namespace
