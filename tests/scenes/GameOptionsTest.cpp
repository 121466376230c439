// The program's one command line, for the window and for --headless.
#include "scenes/GameOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts the program's name in front as argv[0], so that a test lists only its flags. The vector is
// a copy, so the caller's list stays as it was: the test of wrong arguments still finds the flag
// in args[0] after the call.
GameOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "wordspine");
  return GameOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(GameOptionsTest, DefaultsAreAPortraitWindowOnTheLaunchScene) {
  GameOptions o = Parse({});
  EXPECT_TRUE(o.error.empty());
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.fullscreen);
  EXPECT_EQ(o.width, 450);
  EXPECT_EQ(o.height, 800);
  EXPECT_EQ(o.scene, SceneId::Launch);
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_TRUE(o.dataDir.empty());
  EXPECT_TRUE(o.pack.empty());
}

TEST(GameOptionsTest, EveryFlagIsReadInBothSpellings) {
  GameOptions o = Parse({"--fullscreen", "--size", "720x1280", "--data-dir", "/tmp/ws", "--pack=extra.json",
                         "--seed", "18446744073709551615", "--scene", "2", "--puzzle=4"});
  EXPECT_TRUE(o.error.empty()) << o.error;
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.dataDir, "/tmp/ws");
  EXPECT_EQ(o.pack, "extra.json");
  // Comparing an optional with a plain value fails when the optional is empty, so this also checks
  // that a seed was given. A signed 64-bit parse would stop at 9223372036854775807, half of this.
  EXPECT_EQ(o.seed, UINT64_MAX);  // the full width, on both paths
  // The scene is given by number here and by name below (kit, menu, daily).
  EXPECT_EQ(o.scene, SceneId::Game);
  EXPECT_EQ(o.puzzle, 4);
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"-h"}).help);

  GameOptions h = Parse({"--headless", "--scene=kit", "--seed=7", "--script", "-", "--data-dir=/tmp/d"});
  EXPECT_TRUE(h.error.empty()) << h.error;
  EXPECT_TRUE(h.headless);
  EXPECT_EQ(h.scene, SceneId::Kit);
  EXPECT_EQ(h.seed, 7u);
  EXPECT_EQ(h.script, "-");
  EXPECT_EQ(h.dataDir, "/tmp/d");
  EXPECT_EQ(Parse({"--headless", "--monkey=300", "--scene", "menu"}).monkeyEvents, 300);
  EXPECT_EQ(Parse({"--scene", "menu"}).scene, SceneId::Menu);
  // A headless run chooses the screen it lays out for.
  GameOptions sized = Parse({"--headless", "--size=390x844", "--script", "-"});
  EXPECT_TRUE(sized.error.empty()) << sized.error;
  EXPECT_TRUE(sized.sizeGiven);
  EXPECT_EQ(sized.height, 844);
  EXPECT_FALSE(Parse({"--headless", "--script", "-"}).sizeGiven);
  EXPECT_EQ(Parse({"--scene=daily"}).scene, SceneId::Daily);
}

TEST(GameOptionsTest, ADatePinsTheClockAtThatDaysLocalNoonInAnyTimeZone) {
  GameOptions o = Parse({"--date", "2027-01-04"});
  ASSERT_TRUE(o.error.empty()) << o.error;
  EXPECT_EQ(o.date, (engine::CivilDate{2027, 1, 4}));
  EXPECT_FALSE(Parse({}).date.has_value());
  // Minutes east of UTC. At 840 local noon is 22:00 UTC on the day before, and at -720 it is 00:00
  // UTC on the day after, so a day taken from UTC would fail at these ends.
  for (int offset : {0, 60, -300, 840, -720}) {
    engine::WallClock clock = o.PinnedClock(offset);
    SCOPED_TRACE(offset);
    EXPECT_EQ(clock.utcOffsetMinutes, offset);
    EXPECT_EQ(engine::LocalDay(clock), engine::DayNumber({2027, 1, 4}));
    EXPECT_EQ((clock.unixSeconds + offset * 60) % 86400, 43200);  // noon, local time
  }
}

TEST(GameOptionsTest, WrongArgumentsAreExplainedNotGuessed) {
  // Each row is a command line that must end in an error: a missing or malformed value, a number
  // out of range, an unknown flag, or flags that clash. --script and --monkey are refused without
  // --headless, and --headless is refused with neither or both of them, or with --fullscreen.
  // 2027-02-30 has the right form but is no day of the calendar.
  const std::vector<std::vector<const char*>> wrong = {
      {"--size", "450"},      {"--size", "10x10"},    {"--size", "axb"},   {"--size"},
      {"--seed", "-3"},       {"--seed", "12ab"},     {"--seed="},         {"--scene", "x"},
      {"--scene", "-1"},      {"--scene", "6"},       {"--data-dir", ""},  {"--frobnicate"},
      {"--pack"},             {"--puzzle", "-1"},     {"--script", "a"},   {"--monkey", "9"},
      {"--headless"},         {"--headless", "--script", "a", "--monkey", "3"},
      {"--headless", "--monkey", "-2"}, {"--headless", "--fullscreen", "--script", "a"},
      {"--date", "2027-02-30"}, {"--date", "4.1.2027"}, {"--date"},
  };
  for (const auto& args : wrong) {
    GameOptions o = Parse(args);
    // Some rows hold a single argument, so the second is printed only when there is one.
    EXPECT_FALSE(o.error.empty()) << args[0] << " " << (args.size() > 1 ? args[1] : "");
  }
  EXPECT_NE(GameOptions::Usage("wordspine").find("--headless --script FILE"), std::string::npos);
}

}  // namespace
