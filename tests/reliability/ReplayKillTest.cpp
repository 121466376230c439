// A replay killed at any moment: the game program replays a solved puzzle (its rows typed in, its
// ending, home, and again) and is killed with SIGKILL at a random moment; the save still holds the
// puzzle solved and claimed, and the coins and the gift bar are what they were. The number of
// kills comes from WORDSPINE_KILLS (30 by default).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "content/LevelPack.h"
#include "core/PlayerData.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/ScratchFolder.h"
#include "engine/Storage.h"

namespace {

LevelData Pack() {
  std::ifstream in(std::string(WORDSPINE_SOURCE_DIR) + "/assets/levels.json");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<PackProblem> problems;
  return LevelPack::Parse(text.str(), problems).value();
}

// Puzzle 1 solved and claimed, the others untouched.
PlayerData SolvedFirst(const LevelData& pack) {
  PlayerData data;
  data.levelProggress.resize(pack.levelContainers.size());
  LevelProggress& first = data.levelProggress[0];
  first.level = pack.levelContainers[0].name;
  first.claimed = true;
  for (auto& row : *pack.levelContainers[0].crossWords) {
    std::vector<int> all;
    for (size_t k = 0; k < row.word.size(); ++k) all.push_back(static_cast<int>(k));
    first.wordData.emplace_back(row.word, all, 1);
  }
  return data;
}

// Replays puzzle 1 to its end twice over, going home and back in between.
std::string ReplayScript(size_t rows) {
  std::string once = "wait 1\n";
  for (size_t r = 0; r < rows; ++r) once += "fill-row " + std::to_string(r) + "\nwait 1.5\n";
  once += "wait 3\ntap-button RestartButton\n";
  return once + once + "wait 1\ntap-button HomeButton\nwait 1\nquit\n";
}

pid_t Play(const std::string& dir, const std::string& script) {
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(WORDSPINE_BINARY, WORDSPINE_BINARY, "--headless", "--scene", "replay", "--data-dir", dir.c_str(), "--script",
          script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

int Kills() {
  const char* env = std::getenv("WORDSPINE_KILLS");
  return env && std::atoi(env) > 0 ? std::atoi(env) : 30;
}

TEST(ReplayKillTest, AReplayKilledAnywhereLeavesThePuzzleSolvedAndPaysNothing) {
  const LevelData pack = Pack();
  engine::ScratchFolder folder;
  const std::string dir = folder.path().string(), script = dir + "/replay.txt";
  engine::Storage storage(dir);
  std::ofstream(script) << ReplayScript(pack.levelContainers[0].crossWords->size());
  const std::string save = engine::DumpCompact(ToJson(SolvedFirst(pack)));
  auto reset = [&] {
    ASSERT_TRUE(storage.WriteAllAtomic(dir + "/dataOfLevels.txt", save));
    ASSERT_TRUE(storage.WriteAllAtomic(dir + "/prefs.json", R"({"FirstTime":1,"Coin":12,"GiftProgress":0.4})"));
  };
  auto check = [&](const std::string& when) {
    auto text = storage.ReadAll(dir + "/dataOfLevels.txt");
    ASSERT_TRUE(text) << when;
    auto json = engine::ParseJson(*text);
    auto data = json ? PlayerDataFromJson(*json) : std::nullopt;
    ASSERT_TRUE(data) << when;
    ASSERT_FALSE(data->levelProggress.empty()) << when;
    EXPECT_FLOAT_EQ(data->levelProggress[0].CurrentProgress(), 1.0f) << when;
    EXPECT_TRUE(data->levelProggress[0].claimed) << when;
    engine::Preferences prefs(storage);
    EXPECT_EQ(prefs.GetInt("Coin", 0), 12) << when;
    EXPECT_FLOAT_EQ(prefs.GetFloat("GiftProgress", 0), 0.4f) << when;
  };

  // A whole run first: how long it takes sets the window the kills fall in.
  reset();
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  waitpid(Play(dir, script), &status, 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  check("after a whole run");

  std::mt19937 random(20270103);
  std::uniform_int_distribution<long> at(0, static_cast<long>(whole.count()));
  int killed = 0;
  for (int round = 0; round < Kills(); ++round) {
    reset();
    pid_t child = Play(dir, script);
    usleep(static_cast<useconds_t>(at(random)));
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    killed += WIFSIGNALED(status);
    check("kill " + std::to_string(round));
    if (HasFailure()) break;
  }
  EXPECT_GT(killed, 0) << "every run ended before its kill";
}

}  // namespace
