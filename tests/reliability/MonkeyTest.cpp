// The monkey, short: the program played by two seeds across every scene without an invariant
// failing, short games at many seeds, the same seed playing the same game, and each invariant's
// check catching its fault.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/ScratchFolder.h"
#include "driver/Monkey.h"
#include "scenes/Scenes.h"

namespace {

// The result of one run of the game program. status stays -1 until pclose fills it in; 0 then
// means a normal exit with code 0.
struct Played {
  int status = -1;
  std::string out;
};

// Runs the built game headless as a separate process, with stderr folded into the captured text.
// flags is appended as it is, so it has to start with a space, as " --scene kit" does.
Played PlayMonkey(uint64_t seed, long events, const std::string& dataDir, const std::string& flags = "") {
  std::string cmd = std::string(WORDSPINE_BINARY) + " --headless --monkey " + std::to_string(events) + " --seed " +
                    std::to_string(seed) + " --data-dir " + dataDir + flags + " 2>&1";
  Played run;
  FILE* pipe = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) run.out.append(buf.data(), n);
  // The output is read to its end first; pclose then waits for the process and gives its wait
  // status.
  run.status = pclose(pipe);
  return run;
}

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scenes a monkey's summary line says it visited: "scenes visited 4 (0 1 2 4)".
std::set<int> ScenesVisited(const std::string& out) {
  std::set<int> scenes;
  size_t at = out.find("scenes visited ");
  if (at == std::string::npos) return scenes;
  size_t open = out.find('(', at), close = out.find(')', at);
  std::istringstream list(out.substr(open + 1, close - open - 1));
  for (int scene; list >> scene;) scenes.insert(scene);
  return scenes;
}

TEST(MonkeyProgramTest, TwoSeedsPlayEveryScenePuzzlesIncludedWithoutAFailure) {
  // No button leads to the keyboard-kit demo: the monkey starts there once to play it too. Between
  // them the runs visit every scene, whichever way each one wanders (the settings' reset, say,
  // takes it to the launch scene); the replay scene follows only a REPLAY, which some runs never press.
  std::set<int> visited;
  for (const std::string& flags : {std::string(), std::string(" --scene kit")})
    for (uint64_t seed : {3u, 8u}) {
      engine::ScratchFolder data;
      Played run = PlayMonkey(seed, 2500, data.path().string(), flags);
      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_NE(run.out.find("monkey: seed " + std::to_string(seed) + ", 2500 events, "), std::string::npos) << run.out;
      const std::set<int> scenes = ScenesVisited(run.out);
      for (int scene : {1, 2}) EXPECT_TRUE(scenes.count(scene)) << "scene " << scene << ": " << run.out;
      visited.insert(scenes.begin(), scenes.end());
      EXPECT_NE(run.out.find(", invariant failures 0\n"), std::string::npos) << run.out;
      EXPECT_EQ(run.out.find("puzzles solved 0,"), std::string::npos) << run.out;
    }
  for (int scene : {0, 1, 2, 3, 4}) EXPECT_TRUE(visited.count(scene)) << "scene " << scene;
}

TEST(MonkeyProgramTest, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
  engine::ScratchFolder a, b, c;
  Played first = PlayMonkey(5, 600, a.path().string()), again = PlayMonkey(5, 600, b.path().string()),
      other = PlayMonkey(6, 600, c.path().string());
  EXPECT_EQ(first.out, again.out);
  for (const char* file : {"dataOfLevels.txt", "prefs.json"})
    EXPECT_EQ(Slurp(a.path() / file), Slurp(b.path() / file)) << file;
  EXPECT_NE(Slurp(a.path() / "prefs.json") + first.out, Slurp(c.path() / "prefs.json") + other.out);
}

// Short games at many seeds, in the game scene of the shipped pack: an invariant that only some
// draws (the game's or the monkey's) break is met here.
using MonkeySeedsTest = EngineTest;

TEST_F(MonkeySeedsTest, ShortGamesAtManySeedsKeepEveryInvariant) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    StartOver(seed);
    engine().logger().SetSink([](const std::string&) {});
    RegisterWordspineScenes(engine(), {});
    HeadlessDriver driver(engine());
    engine().LoadScene(SceneIndex(SceneId::Game));
    driver.Frames(1);
    Monkey monkey(engine(), driver, seed);
    const Monkey::Report& report = monkey.Run(150);
    ASSERT_EQ(report.invariantFailures, 0) << "seed " << seed << ": " << report.failures.front();
  }
}

class MonkeyChecksTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine().logger().SetSink([](const std::string&) {});
    Open();
    monkey = std::make_unique<Monkey>(engine(), *driver, 1);
    monkey->CheckInvariants();
    monkey->CheckFiles();
    // The untouched puzzle has to pass first: otherwise a failure counted later could not be
    // blamed on the damage a test does.
    ASSERT_EQ(monkey->report().invariantFailures, 0);
  }
  // The last failure the monkey reported, after one more check.
  std::string Caught() {
    // The count tells a new failure from an old one: the last message is returned only if these
    // checks raised it, and an empty string otherwise.
    long before = monkey->report().invariantFailures;
    monkey->CheckInvariants();
    monkey->CheckFiles();
    if (monkey->report().invariantFailures == before) return "";
    return monkey->report().failures.back();
  }
  std::unique_ptr<Monkey> monkey;
};

// Damage is done in small pieces and undone before the next, because Caught returns only the last
// failure and a leftover fault could hide the expected one.
TEST_F(MonkeyChecksTest, EachBrokenInvariantIsReported) {
  WordScript* row = Row(0);
  row->_fieldTiles.push_back(row->wordTiles[0]);
  row->_fieldTiles.push_back(row->wordTiles[0]);
  EXPECT_NE(Caught().find("row 0 (sun): _fieldTiles holds a tile twice"), std::string::npos);
  row->_fieldTiles = {Row(1)->wordTiles[0]};
  EXPECT_NE(Caught().find("holds a tile of another row"), std::string::npos);
  row->_fieldTiles.clear();
  Tile(0, 1)->WriteIn("q");
  EXPECT_NE(Caught().find("tile 1 shows a letter but is not in _fieldTiles"), std::string::npos);
  Tile(0, 1)->Clear();

  // Three rows are unsolved, so raising the counter from 3 to 4 makes it disagree with them.
  ++words()->_wordsLeft;
  EXPECT_NE(Caught().find("WordsLeft is 4 with 3 unsolved rows"), std::string::npos);
  --words()->_wordsLeft;

  StoredPreferences::SetInt(pref::Coin, -1);
  EXPECT_NE(Caught().find("coins went below 0: -1"), std::string::npos);
  StoredPreferences::SetInt(pref::Coin, 5);

  // The stream is a temporary, closed at the end of the statement, so the text is in the file
  // before the check reads it.
  std::ofstream(savePath()) << R"({"levelProggress":[)";  // torn
  EXPECT_NE(Caught().find("the save file is not progress in its layout"), std::string::npos);
  // Valid JSON this time; the spaces alone make it differ from the compact form.
  std::ofstream(savePath()) << R"({ "levelProggress": [] })";
  EXPECT_NE(Caught().find("not in its compact, ordered layout"), std::string::npos);
  std::filesystem::remove(savePath());
  // Written behind the game's back: its own coins are still 5, so the file's 99 disagrees.
  std::ofstream(engine().prefs().path()) << R"({"Coin":99})";
  EXPECT_NE(Caught().find("the preferences file holds Coin = 99, not what the game has"), std::string::npos);
  StoredPreferences::SetInt(pref::Coin, 6);  // a change, so that the file is written again
  EXPECT_EQ(Caught(), "") << "nothing is broken any more";
}

}  // namespace
