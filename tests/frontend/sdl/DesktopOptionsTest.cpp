// The command line of the desktop program.
#include "frontend/sdl/DesktopOptions.h"

#include <gtest/gtest.h>

#include <vector>

using sdlfront::DesktopOptions;

namespace {

// Puts a program name in front, as in main's argv, so the tests list only the real arguments. The
// vector is a copy, which leaves the caller's list as it was.
DesktopOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "wordspine");
  return DesktopOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(DesktopOptionsTest, DefaultsAreAPortraitWindowOnTheLaunchScene) {
  DesktopOptions o = Parse({});
  EXPECT_TRUE(o.error.empty());
  EXPECT_FALSE(o.fullscreen);
  EXPECT_EQ(o.width, 450);
  EXPECT_EQ(o.height, 800);
  EXPECT_EQ(o.scene, 0);
  // With no flag the seed stays unset, which keeps it distinct from a given seed of 0.
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_TRUE(o.dataDir.empty());
  EXPECT_TRUE(o.pack.empty());
}

TEST(DesktopOptionsTest, EveryFlagIsRead) {
  // Covers both spellings of a value: `--pack=extra.json` in one argument, the others in the
  // argument that follows.
  DesktopOptions o = Parse({"--fullscreen", "--size", "720x1280", "--data-dir", "/tmp/ws", "--pack=extra.json",
                            "--seed", "42", "--scene", "2"});
  EXPECT_TRUE(o.error.empty()) << o.error;
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.dataDir, "/tmp/ws");
  EXPECT_EQ(o.pack, "extra.json");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.scene, 2);
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"-h"}).help);
}

TEST(DesktopOptionsTest, WrongArgumentsAreExplainedNotGuessed) {
  // Each row fails in its own way: 10x10 is well formed yet refused, 12ab starts with a valid
  // number but does not end there, and a flag standing last has no value to take.
  const std::vector<std::vector<const char*>> wrong = {
      {"--size", "450"},     {"--size", "10x10"},  {"--size", "axb"}, {"--size"},
      {"--seed", "-3"},      {"--seed", "12ab"},   {"--scene", "x"},  {"--scene", "-1"},
      {"--data-dir", ""},    {"--frobnicate"},     {"--pack"},
  };
  for (const auto& args : wrong) {
    DesktopOptions o = Parse(args);
    EXPECT_FALSE(o.error.empty()) << args[0];
  }
  EXPECT_NE(DesktopOptions::Usage("wordspine").find("--headless --script FILE"), std::string::npos);
}

}  // namespace
