// Sound plays the clip the game names, overlapping repeats; without a device the game goes on
// silently and says so once.
#include "frontend/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "TestSupport.h"
#include "feedback/ClipSynth.h"

namespace {

class SdlAudioTest : public EngineTest {
 protected:
  // The driver name lives in the process's environment, so the bogus one set by the last test
  // would otherwise carry over into later tests.
  void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  int LogsMentioning(const std::string& word) const {
    int n = 0;
    // Each comparison adds 0 or 1, so a log line that holds the word twice still counts once.
    for (auto& l : logs) n += l.find(word) != std::string::npos;
    return n;
  }
};

TEST_F(SdlAudioTest, PlaysEachNamedClipAsANewPlayback) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdlfront::SdlAudio audio;
  ASSERT_TRUE(audio.open());
  for (const char* name : {"pop", "pop", "pop", "key", "correct", "wrong"})
    audio.PlayClipAtPoint(ClipSynth::Clip(name), {0, 0, 0}, 1);
  // Three pops and three other names make six playbacks but only four distinct clips, so a repeat
  // must reuse its converted samples.
  EXPECT_EQ(audio.started(), 6);
  EXPECT_EQ(audio.converted(), 4u);  // each clip once, however often it plays
  EXPECT_TRUE(logs.empty());
}

TEST_F(SdlAudioTest, AClipWithoutSamplesIsLoggedOnceAndNotPlayed) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdlfront::SdlAudio audio;
  audio.PlayClipAtPoint(ClipSynth::Clip("fanfare"), {0, 0, 0}, 1);
  audio.PlayClipAtPoint(ClipSynth::Clip("fanfare"), {0, 0, 0}, 1);
  EXPECT_EQ(audio.started(), 0);
  EXPECT_EQ(LogsMentioning("fanfare"), 1);
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  // SDL reads this variable when its audio starts, so it has to be set before open().
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  sdlfront::SdlAudio audio;
  EXPECT_FALSE(audio.open());
  for (int i = 0; i < 5; ++i) audio.PlayClipAtPoint(ClipSynth::Clip("pop"), {0, 0, 0}, 1);
  EXPECT_EQ(audio.started(), 0);
  // One line must cover the failed open and all five plays; asserting the size first also keeps
  // logs[0] from reading an empty list.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("Sound is off"), std::string::npos);
}

}  // namespace
