// The SDL platform finds its fonts through fontconfig, keeps its data where it is told (or where
// the desktop keeps it), and reports analytics into that folder.
#include "frontend/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestSupport.h"
#include "frontend/sdl/FontFinder.h"

namespace {

TEST(SdlPlatformTest, TheFontsAreTheDejaVuFacesFoundOnTheSystem) {
  sdlfront::SdlPlatform platform("/tmp/unused");
  std::string regular = platform.FontFile(engine::FontFace::Regular), bold = platform.FontFile(engine::FontFace::Bold);
  EXPECT_EQ(std::filesystem::path(regular).filename(), "DejaVuSans.ttf");
  EXPECT_EQ(std::filesystem::path(bold).filename(), "DejaVuSans-Bold.ttf");
  EXPECT_TRUE(std::filesystem::is_regular_file(regular));
  EXPECT_TRUE(std::filesystem::is_regular_file(bold));
  // The platform must hand out the same path that FindFonts reports, not merely a file of the same
  // name.
  EXPECT_EQ(sdlfront::FindFonts().regular, regular);
}

TEST(SdlPlatformTest, TheDesktopFolderFollowsXdgThenHome) {
  // The values are copied into strings because setenv may invalidate the pointer getenv returned,
  // and a null result becomes "" because a string can't be built from null.
  std::string xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/x/share", 1);
  setenv("HOME", "/h", 1);
  EXPECT_EQ(sdlfront::SdlPlatform::DesktopDataFolder(), "/x/share/wordspine");
  // With the variable gone the folder is built from HOME plus .local/share, so /h gives
  // /h/.local/share/wordspine.
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(sdlfront::SdlPlatform::DesktopDataFolder(), "/h/.local/share/wordspine");
  // The environment is shared by the whole process, so it is put back; an empty copy means the
  // variable is removed rather than set to nothing.
  if (xdg.empty()) unsetenv("XDG_DATA_HOME");
  else setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  setenv("HOME", home.c_str(), 1);
}

class SdlPlatformEngineTest : public EngineTest {};

TEST_F(SdlPlatformEngineTest, AnalyticsGoToTheDataFolderAndSoundWaitsForItsStart) {
  sdlfront::SdlPlatform platform(dataDir + "/game");
  EXPECT_EQ(platform.DataFolder(), dataDir + "/game");
  platform.analytics().GameStarted("3");
  platform.analytics().GameFinished(true, 2);
  // Reports are one JSON object per line in call order, with the score 2 written as 2.0. A file
  // that can't be read becomes "" and fails the comparison.
  EXPECT_EQ(engine().storage().ReadAll(dataDir + "/game/analytics.jsonl").value_or(""),
            "{\"event\":\"game_started\",\"level\":\"3\"}\n"
            "{\"event\":\"game_finished\",\"success\":true,\"score\":2.0}\n");
  EXPECT_FALSE(platform.soundStarted());
  // Sound hasn't started and the clip's second member is null, yet the call must return without
  // logging anything.
  platform.audio().PlayClipAtPoint({"pop", nullptr}, {0, 0, 0}, 1);  // dropped, not a crash
  EXPECT_TRUE(logs.empty());
}

}  // namespace
