// Sudden death while saving: a child process writes real progress saves, daily records and
// preference writes in a loop, and is killed with SIGKILL at a random moment. Before writing step k
// (the save, then the daily file, then "Coin" = k) it tells the parent k through a pipe, so that
// afterwards the parent knows what "the previous or the new content" is for each file: the last
// step begun, or the one before it (what the file held before this child, if that was the child's
// first step); and a file holds the last step only if the ones written before it do too. The
// statistics get the same treatment: a child counts events (each written at once), and the file
// must hold every event begun but the one in flight. The number of kills comes from
// WORDSPINE_KILLS (30 by default; the reliability report asks for 1000) for each.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "core/DailyStore.h"
#include "core/PlayerData.h"
#include "core/SavingManager.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/ScratchFolder.h"
#include "engine/Storage.h"

namespace {

// Step k's progress: its size changes with k, so a torn write would show as a short or mixed file.
PlayerData Progress(int k) {
  PlayerData data;
  for (int i = 0; i < 2 + k % 9; ++i) {
    LevelProggress level;
    level.level = std::to_string(k) + "," + std::string(static_cast<size_t>((k * 7 + i * 13) % 40), 'a' + i % 26);
    level.claimed = (k + i) % 2 == 0;
    for (int j = 0; j < (k + i) % 5; ++j) {
      std::vector<int> indexes;
      for (int x = 0; x <= j; ++x) indexes.push_back(x);
      level.wordData.emplace_back("word" + std::to_string(j), indexes, static_cast<float>(j) / 4);
    }
    data.levelProggress.push_back(std::move(level));
  }
  return data;
}

// Step k's daily records: as many days as the step says, each a different size.
DailyData Daily(int k) {
  DailyData data;
  for (int d = 0; d < 1 + k % 7; ++d) {
    DailyRecord& day = data.At(20800 + d);
    day.solved = (k + d) % 2 == 0;
    day.progress.level = std::to_string(k) + "," + std::string(static_cast<size_t>((k * 3 + d) % 30), 'a' + d);
    for (int r = 0; r < (k + d) % 6; ++r) day.Raise(r, static_cast<RowMark>((k + r) % 3));
  }
  return data;
}

int DailyStepOf(const std::string& text) {
  auto json = engine::ParseJson(text);
  auto data = json ? DailyDataFromJson(*json) : std::nullopt;
  if (!data || data->days.empty()) return -1;
  int k = std::atoi(data->days[0].progress.level.c_str());
  return engine::DumpCompact(ToJson(Daily(k))) == text ? k : -1;
}

// The step whose progress the text holds, or -1 when it holds no step's progress whole.
int StepOf(const std::string& text) {
  auto json = engine::ParseJson(text);
  auto data = json ? PlayerDataFromJson(*json) : std::nullopt;
  if (!data || data->levelProggress.empty()) return -1;
  int k = std::atoi(data->levelProggress[0].level.c_str());
  return engine::DumpCompact(ToJson(Progress(k))) == text ? k : -1;
}

// The child: a game engine whose scene holds the progress store, writing steps from `first` on
// until it is killed.
[[noreturn]] void WriteSteps(const std::string& folder, int first, int announce) {
  try {
    engine::NullPlatform platform(folder);
    engine::Engine engine(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, 1});
    engine.logger().SetSink([](const std::string&) {});
    engine.RegisterScene(0, [](engine::Scene& scene) {
      scene.CreateObject("SavingManager").AddComponent<SavingManager>([](SavingManager& s) { s.saveData = true; });
      scene.CreateObject("DailyStore").AddComponent<DailyStore>();
    });
    engine.LoadScene(0);
    engine.Step(1.0f / 60);  // the store loads what the last child left
    SavingManager* store = SavingManager::Instance();
    DailyStore* daily = DailyStore::Instance();
    for (int k = first;; ++k) {
      if (write(announce, &k, sizeof k) != sizeof k) _exit(3);
      store->data = Progress(k);
      store->Save();
      daily->data = Daily(k);
      daily->Save();
      StoredPreferences::SetInt(pref::Coin, k);
    }
  } catch (...) {
    _exit(4);
  }
}

// The statistics child: counts one event per step, cycling through the kinds, until it is killed.
[[noreturn]] void CountEvents(const std::string& folder, int first, int announce) {
  try {
    engine::NullPlatform platform(folder);
    engine::Engine engine(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, 1});
    engine.logger().SetSink([](const std::string&) {});
    engine.RegisterScene(0, [](engine::Scene& scene) { scene.CreateObject("Statistics").AddComponent<Statistics>(); });
    engine.LoadScene(0);
    engine.Step(1.0f / 60);  // the store loads what the last child left
    Statistics* stats = Statistics::Instance();
    for (int k = first;; ++k) {
      if (write(announce, &k, sizeof k) != sizeof k) _exit(3);
      switch (k % 4) {
        case 0: stats->RowSolved(); break;
        case 1: stats->WrongRow(); break;
        case 2: stats->PowerUpUsed(static_cast<PowerUp>(k / 4 % kPowerUpCount)); break;
        default: stats->PuzzleSolved(k / 4 % 2 == 0); break;
      }
    }
  } catch (...) {
    _exit(4);
  }
}

// How many events the statistics text holds, or -1 when it does not read.
int EventsIn(const std::string& text) {
  auto json = engine::ParseJson(text);
  auto record = json ? StatisticsFromJson(*json) : std::nullopt;
  if (!record) return -1;
  int events = record->rowsSolved + record->wrongRows + record->sagaSolved + record->dailySolved;
  for (int used : record->powerUpsUsed) events += used;
  return events;
}

int Kills() {
  const char* env = std::getenv("WORDSPINE_KILLS");
  return env && std::atoi(env) > 0 ? std::atoi(env) : 30;
}

TEST(SaveKillTest, AKilledWriterLeavesThePreviousOrTheNewSaveDailyFileAndPreferencesWhole) {
  engine::ScratchFolder folder;
  std::string dir = folder.path().string();
  engine::Storage storage(dir);
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> delayUs(0, 6000);
  const std::string savePath = dir + "/dataOfLevels.txt", dailyPath = dir + "/daily.txt";
  int saved = 0, dailied = 0, preferred = 0;  // the steps the files hold; 0: none yet
  int kills = Kills(), torn = 0, midWrite = 0;
  for (int round = 0; round < kills; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      WriteSteps(dir, saved + 1, pipeFds[1]);
    }
    close(pipeFds[1]);
    // Now and then at once, while the child is still starting; otherwise somewhere in its loop.
    if (random() % 8 != 0) usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status) << " at kill " << round;
    int first = saved + 1, last = saved, k = 0;
    while (read(pipeFds[0], &k, sizeof k) == sizeof k) last = k;
    close(pipeFds[0]);

    auto saveText = storage.ReadAll(savePath);
    int saveStep = saveText ? StepOf(*saveText) : 0;
    auto dailyText = storage.ReadAll(dailyPath);
    int dailyStep = dailyText ? DailyStepOf(*dailyText) : 0;
    engine::Preferences prefs(storage);
    int prefStep = prefs.GetInt(pref::Coin, 0);
    auto previousOrNew = [&](int step, int before) {
      if (last < first) return step == before;  // killed before it began a step
      return step == last || step == (last == first ? before : last - 1);
    };
    bool whole = saveStep >= 0 && dailyStep >= 0 && previousOrNew(saveStep, saved) &&
                 previousOrNew(dailyStep, dailied) && previousOrNew(prefStep, preferred) &&
                 (prefStep != last || dailyStep == last) && (dailyStep != last || saveStep == last) &&
                 !storage.Exists(savePath + ".damaged") && !storage.Exists(dailyPath + ".damaged") &&
                 !storage.Exists(prefs.path() + ".damaged");
    if (!whole) {
      ++torn;
      ADD_FAILURE() << "kill " << round << ": steps " << first << " to " << last << " begun, the save holds "
                    << saveStep << " (-1: torn or unreadable), the daily file " << dailyStep << ", the preferences "
                    << prefStep;
      break;
    }
    if (saveStep != prefStep || dailyStep != prefStep) ++midWrite;
    saved = saveStep;
    dailied = dailyStep;
    preferred = prefStep;
  }
  int temporaries = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().find(".tmp") != std::string::npos) ++temporaries;
  // One line for the reliability report.
  std::printf("kill test: %d kills, %d torn or unreadable, %d between the files, last step %d, %d temporaries left\n",
              kills, torn, midWrite, saved, temporaries);
}

TEST(SaveKillTest, AKilledCounterLeavesTheStatisticsWholeWithTheEventInFlightThereOrNot) {
  engine::ScratchFolder folder;
  std::string dir = folder.path().string();
  engine::Storage storage(dir);
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayUs(0, 6000);
  const std::string path = dir + "/statistics.txt";
  int counted = 0;  // the events the file holds
  int kills = Kills(), torn = 0, inFlight = 0;
  for (int round = 0; round < kills; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      CountEvents(dir, counted + 1, pipeFds[1]);
    }
    close(pipeFds[1]);
    if (random() % 8 != 0) usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status) << " at kill " << round;
    int first = counted + 1, last = counted, k = 0;
    while (read(pipeFds[0], &k, sizeof k) == sizeof k) last = k;
    close(pipeFds[0]);

    auto text = storage.ReadAll(path);
    int events = text ? EventsIn(*text) : 0;
    bool whole = events >= 0 && (events == last || (last >= first && events == last - 1)) &&
                 !storage.Exists(path + ".damaged");
    if (!whole) {
      ++torn;
      ADD_FAILURE() << "kill " << round << ": events " << first << " to " << last << " begun, the file holds "
                    << events << " (-1: torn or unreadable)";
      break;
    }
    if (events != last) ++inFlight;
    counted = events;
  }
  std::printf("kill test (statistics): %d kills, %d torn or unreadable, %d with the event in flight lost, %d events counted\n",
              kills, torn, inFlight, counted);
}

}  // namespace
