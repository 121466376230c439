// Sudden death while starting over: a child process resets a player's progress from the settings
// and is killed with SIGKILL at a random moment, before, during or after the reset. Whenever it
// dies, every one of the player's files is either still in its place as it was or whole in the
// backup folder; and once any file has been emptied, the backup holds all of them. The number of
// kills comes from WORDSPINE_KILLS (30 by default).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "core/DailyStore.h"
#include "core/PlayerData.h"
#include "core/ProgressReset.h"
#include "core/SavingManager.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "engine/Engine.h"
#include "engine/ScratchFolder.h"
#include "engine/Storage.h"

namespace {

int Kills() {
  const char* env = std::getenv("WORDSPINE_KILLS");
  return env && std::atoi(env) > 0 ? std::atoi(env) : 30;
}

// A player some way in, as the files hold them.
std::map<std::string, std::string> OldPlayer(const std::string& dir) {
  engine::NullPlatform platform(dir);
  engine::Engine engine(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, 1});
  engine.logger().SetSink([](const std::string&) {});
  PlayerData progress;
  for (int i = 0; i < 30; ++i) {
    LevelProggress level;
    level.level = std::to_string(i) + ",word" + std::to_string(i);
    level.wordData.emplace_back("word", std::vector<int>{0, 1, 2, 3}, 1);
    progress.levelProggress.push_back(level);
  }
  DailyData daily;
  daily.At(20800).solved = true;
  StatisticsRecord stats;
  stats.rowsSolved = 321;
  const engine::Storage& storage = engine.storage();
  EXPECT_TRUE(storage.WriteAllAtomic(dir + "/dataOfLevels.txt", engine::DumpCompact(ToJson(progress))));
  EXPECT_TRUE(storage.WriteAllAtomic(dir + "/daily.txt", engine::DumpCompact(ToJson(daily))));
  EXPECT_TRUE(storage.WriteAllAtomic(dir + "/statistics.txt", engine::DumpCompact(ToJson(stats))));
  engine.prefs().SetInt(pref::Coin, 77);
  engine.prefs().SetInt(pref::FirstTime, 1);
  std::map<std::string, std::string> files;
  for (const char* name : ProgressReset::kFiles) files[name] = *storage.ReadAll(dir + "/" + name);
  return files;
}

// The child: the menu's stores over the player's folder, one reset, then it waits to be killed.
[[noreturn]] void Reset(const std::string& folder) {
  try {
    engine::NullPlatform platform(folder);
    engine::Engine engine(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, 1});
    engine.logger().SetSink([](const std::string&) {});
    engine.RegisterScene(0, [](engine::Scene& scene) {
      scene.CreateObject("SavingManager").AddComponent<SavingManager>([](SavingManager& s) {
        s.saveData = true;
        s._default.levelProggress.assign(30, LevelProggress{});
      });
      scene.CreateObject("DailyStore").AddComponent<DailyStore>();
      scene.CreateObject("Statistics").AddComponent<Statistics>();
    });
    engine.LoadScene(0);
    engine.Step(1.0f / 60);
    if (!ProgressReset::Run()) _exit(5);
    for (;;) pause();
  } catch (...) {
    _exit(4);
  }
}

TEST(ResetKillTest, AKilledResetLeavesEveryFileInPlaceOrWholeInTheBackup) {
  std::mt19937 random(20270103);
  std::uniform_int_distribution<int> delayUs(0, 20000);
  int kills = Kills(), lost = 0, before = 0, during = 0, after = 0;
  for (int round = 0; round < kills && lost == 0; ++round) {
    engine::ScratchFolder folder;
    const std::string dir = folder.path().string();
    const std::map<std::string, std::string> old = OldPlayer(dir);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) Reset(dir);
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status) << " at kill "
                                     << round;

    engine::Storage storage(dir);
    std::string backup;
    for (auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.is_directory() && entry.path().filename().string().rfind("backup-", 0) == 0)
        backup = entry.path().string();
    int inPlace = 0, backedUp = 0;
    for (const auto& [name, text] : old) {
      const bool here = storage.ReadAll(dir + "/" + name) == text;
      const bool kept = !backup.empty() && storage.ReadAll(backup + "/" + name) == text;
      inPlace += here;
      backedUp += kept;
      if (!here && !kept) {
        ++lost;
        ADD_FAILURE() << "kill " << round << ": " << name << " is neither in place nor in the backup";
      }
    }
    const int files = static_cast<int>(old.size());
    if (inPlace < files && backedUp < files) {
      ++lost;
      ADD_FAILURE() << "kill " << round << ": files were emptied before the backup held them all";
    }
    if (inPlace == files)
      ++(backedUp == files ? during : before);
    else
      ++after;
  }
  std::printf(
      "reset kill test: %d kills, %d lost, %d before the backup was whole, %d with it whole and the files "
      "untouched, %d after the emptying began\n",
      kills, lost, before, during, after);
}

}  // namespace
