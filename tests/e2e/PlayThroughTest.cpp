// Whole puzzles played the way a player plays them, through the headless driver: in process, and
// through the `wordspine --headless` program with the same commands.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "PlayHelpers.h"
#include "TestSupport.h"
#include "content/LevelPack.h"
#include "driver/HeadlessDriver.h"
#include "scenes/Scenes.h"

namespace {

std::string RunProgram(const std::string& dataDir, const std::string& script, int& status) {
  std::string scriptPath = dataDir + "/script.txt";
  std::ofstream(scriptPath) << script;
  std::string cmd = std::string(WORDSPINE_BINARY) + " --headless --scene 2 --seed 7 --data-dir " + dataDir +
                    " --script " + scriptPath + " 2>/dev/null";
  std::string out;
  FILE* pipe = popen(cmd.c_str(), "r");
  std::array<char, 65536> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  status = pclose(pipe);
  return out;
}

engine::Json LastDump(const std::string& out) {
  std::istringstream lines(out);
  std::string line, last;
  while (std::getline(lines, line))
    if (!line.empty() && line[0] == '{') last = line;
  return engine::ParseJson(last).value_or(engine::Json{});
}

TEST_F(EngineTest, SolvingAShippedPuzzleByTypingEndsItPaysEveryRowAndIsRestored) {
  LevelData pack = ShippedPack();
  const LevelConteiner& first = pack.levelContainers.at(0);
  size_t rows = first.crossWords->size();

  // A player past the tutorial: a first clear fills a fifth of the gift bar and opens no gift.
  engine().prefs().SetInt("FirstTime", 1);
  Relaunch();
  engine().random().Seed(7);
  RegisterWordspineScenes(engine(), SceneOptions{});
  engine().LoadScene(2);
  HeadlessDriver driver(engine());
  driver.Frames(1);
  std::string script = driver.SolvePuzzle() + "dump\n";
  engine::Json end = driver.Dump();
  EXPECT_TRUE(end["gameOver"]);
  EXPECT_EQ(end["wordsLeft"], 0);
  EXPECT_EQ(end["coins"], 5 + static_cast<int>(rows));
  EXPECT_FLOAT_EQ(end["giftProgress"].get<float>(), 0.2f);

  // The same commands through the program, in a fresh data folder, give the same end.
  std::string programDir = MakeTempDir();
  std::ofstream(programDir + "/prefs.json") << R"({"FirstTime":1})";
  int status = 0;
  engine::Json programEnd = LastDump(RunProgram(programDir, script, status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(programEnd["gameOver"], true);
  EXPECT_EQ(programEnd["coins"], 5 + static_cast<int>(rows));

  // Opening the puzzle again restores every row solved.
  engine::Json reopened = LastDump(RunProgram(programDir, "wait 1\ndump\n", status));
  ASSERT_EQ(reopened["rows"].size(), rows);
  for (size_t r = 0; r < rows; ++r) {
    EXPECT_TRUE(reopened["rows"][r]["solved"]) << r;
    EXPECT_EQ(reopened["rows"][r]["shown"], (*first.crossWords)[r].word);
  }
  EXPECT_EQ(reopened["wordsLeft"], 0);
  std::filesystem::remove_all(programDir);
}

TEST(HeadlessProgram, BadScriptsStopWithTheLineAndAnError) {
  std::string dir = EngineTest::MakeTempDir();
  for (const char* script : {"wait 1\nfly away\n", "tap 10\n", "key Q\n", "tap-tile 99 0\n", "wait x\n"}) {
    std::ofstream(dir + "/bad.txt") << script;
    std::string cmd = std::string(WORDSPINE_BINARY) + " --headless --scene 2 --data-dir " + dir +
                      " --script " + dir + "/bad.txt 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2) << script;
    EXPECT_NE(out.find("line "), std::string::npos) << out;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
