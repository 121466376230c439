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
#include <map>
#include <random>
#include <set>
#include <algorithm>
#include <string>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "board/WordScript.h"
#include "core/DailyStore.h"
#include "core/GameManager.h"
#include "core/SceneId.h"
#include "driver/HeadlessDriver.h"
#include "scenes/Scenes.h"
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

int Kills(int byDefault = 30) {
  const char* env = std::getenv("WORDSPINE_KILLS");
  return env && std::atoi(env) > 0 ? std::atoi(env) : byDefault;
}

// What one frame showed of one row: how many of its letters stood revealed. Sent by the playing
// child after the frame, as a front end would draw it.
struct Shown {
  int frame = 0;
  int day = -1;     // the daily's day, or -1 for a saga puzzle
  int puzzle = -1;  // the saga puzzle's index
  int revealed = 0;
  char word[24] = {};
};

constexpr int64_t kFirstDay = 20800;  // 2026-12-13

// The child: the real game, on the real scenes, with its saves flushed on the writer thread as
// on the desktop, playing saga puzzles (sometimes one solved already), wrong rows, dailies (a
// day later each time) and scene changes, until it is killed.
[[noreturn]] void PlayGame(const std::string& folder, uint64_t seed, int announce) {
  try {
    engine::NullPlatform platform(folder);
    engine::Engine engine(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, seed});
    engine.logger().SetSink([](const std::string&) {});
    engine.storage().SetBackgroundWrites(true);
    engine.prefs().SetInt(pref::FirstTime, 1);  // past the tutorial
    RegisterWordspineScenes(engine, SceneOptions{});
    HeadlessDriver driver(engine);
    std::mt19937 random(static_cast<uint32_t>(seed));
    std::map<std::string, int> told;  // row -> revealed letters already sent
    int frame = 0;
    driver.afterFrame = [&] {
      ++frame;
      engine::Scene* scene = engine.scene();
      auto* words = scene ? scene->FindObjectOfType<WordManager>() : nullptr;
      auto* game = scene ? scene->FindObjectOfType<GameManager>() : nullptr;
      if (!words || !game) return;
      for (WordScript* row : words->_words) {
        Shown s;
        s.frame = frame;
        s.day = game->dailyDay ? static_cast<int>(*game->dailyDay) : -1;
        s.puzzle = game->dailyDay ? -1 : game->PuzzleIndex();
        for (TileScript* t : row->wordTiles) s.revealed += t->IsSolved();
        std::snprintf(s.word, sizeof s.word, "%s", row->Word().c_str());
        std::string key = std::to_string(s.day) + "/" + std::to_string(s.puzzle) + "/" + row->Word();
        if (s.revealed <= told[key]) continue;
        told[key] = s.revealed;
        if (write(announce, &s, sizeof s) != sizeof s) _exit(3);
      }
    };
    driver.Frames(1);
    for (;;) {
      const int what = static_cast<int>(random() % 10);
      if (what < 6) {
        // The first unsolved puzzle, now and then one solved already (it pays nothing again).
        int first = 0;
        auto* saving = SavingManager::Instance();
        while (first < static_cast<int>(saving->data.levelProggress.size()) &&
               saving->data.levelProggress[first].CurrentProgress() == 1.0f)
          ++first;
        int index = first > 0 && random() % 5 == 0 ? static_cast<int>(random() % first) : first;
        engine.prefs().SetInt(pref::PuzzleIndex, index);
        engine.LoadScene(SceneIndex(SceneId::Game));
      } else if (what < 9) {
        DailyData days = DailyStore::Instance()->data;
        int64_t day = days.days.empty() ? kFirstDay : days.days.back().day + 1;
        platform.PinWallClock({day * 86400 + 43200, 0});
        engine.prefs().SetInt(pref::DailyDay, 0);
        engine.LoadScene(SceneIndex(SceneId::Daily));
      } else {
        engine.LoadScene(SceneIndex(SceneId::Menu));
        driver.Wait(0.5);
        continue;
      }
      driver.Wait(1.0);
      engine::Json rows = driver.Dump()["rows"];
      const size_t leaveAfter = random() % 6 == 0 ? random() % rows.size() : rows.size();
      for (size_t r = 0; r < rows.size() && r < leaveAfter; ++r) {
        engine::Json now = driver.Dump()["rows"][r];
        if (now["solved"]) continue;
        if (random() % 3 == 0) {
          // A wrong try whose first typed letter is right: that one is kept.
          std::string word = now["word"], shown = now["shown"];
          bool first = true;
          for (size_t c = 0; c < word.size(); ++c) {
            if (shown[c] != '.') continue;
            driver.TapTile(static_cast<int>(r), static_cast<int>(c));
            driver.Key(first ? std::string(1, word[c]) : std::string(1, word[c] == 'z' ? 'y' : 'z'));
            driver.Wait(0.15);
            first = false;
          }
          driver.Wait(1.5);
        }
        driver.FillRow(static_cast<int>(r));
        driver.Wait(1.5);
      }
      driver.Wait(4.5);  // the reveal, the ending, the cleared screen and a gift
      engine.LoadScene(SceneIndex(SceneId::Menu));
      driver.Frames(2);
    }
  } catch (...) {
    _exit(4);
  }
}

template <class T>
std::optional<T> Parsed(const std::optional<std::string>& text,
                        std::optional<T> (*read)(const engine::Json&, int*)) {
  if (!text) return T{};
  auto json = engine::ParseJson(*text);
  return json ? read(*json, nullptr) : std::nullopt;
}

// Whether a saved row entry holds every position of its word.
bool Solved(const WordData& w) {
  std::vector<bool> seen(w.word.size(), false);
  for (int p : w.indexes)
    if (p >= 0 && p < static_cast<int>(seen.size())) seen[p] = true;
  return std::find(seen.begin(), seen.end(), false) == seen.end();
}

int RevealedIn(const LevelProggress* record, const std::string& word) {
  if (!record) return 0;
  for (auto& w : record->wordData)
    if (w.word == word) {
      std::set<int> distinct(w.indexes.begin(), w.indexes.end());
      return static_cast<int>(distinct.size());
    }
  return 0;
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

namespace {

TEST(GameKillTest, AKilledGameLosesNothingItShowedAndItsCoinsCountsAndStreakAgree) {
  engine::ScratchFolder folder;
  std::string dir = folder.path().string();
  engine::Storage storage(dir);
  std::mt19937 random(20270103);
  std::uniform_int_distribution<int> delayUs(0, 400000);
  int kills = Kills(12), lost = 0, torn = 0, disagree = 0, rowsSeen = 0, daysSeen = 0;
  for (int round = 0; round < kills; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      PlayGame(dir, 1000 + round, pipeFds[1]);
    }
    close(pipeFds[1]);
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status) << " at kill " << round;
    std::vector<Shown> news;
    Shown s;
    while (read(pipeFds[0], &s, sizeof s) == sizeof s) news.push_back(s);
    close(pipeFds[0]);

    // What the files hold, as the next start reads them (a journal left behind is applied first).
    {
      engine::Storage restart(dir);
      (void)restart.RecoverJournal();
    }
    auto saga = Parsed<PlayerData>(storage.ReadAll(dir + "/dataOfLevels.txt"), &PlayerDataFromJson);
    auto daily = Parsed<DailyData>(storage.ReadAll(dir + "/daily.txt"), &DailyDataFromJson);
    auto stats = Parsed<StatisticsRecord>(storage.ReadAll(dir + "/statistics.txt"), &StatisticsFromJson);
    engine::Preferences prefs(storage);
    bool whole = saga && daily && stats;
    for (const char* name : {"dataOfLevels.txt", "daily.txt", "statistics.txt", "prefs.json", "typing.txt"})
      whole = whole && !storage.Exists(dir + "/" + name + ".damaged");
    if (!whole) {
      ++torn;
      ADD_FAILURE() << "kill " << round << ": a file is torn or unreadable";
      break;
    }

    // Everything shown before the last frame the child finished is on disk.
    const int lastFrame = news.empty() ? 0 : news.back().frame;
    for (auto& n : news) {
      if (n.frame >= lastFrame) continue;
      const LevelProggress* record = nullptr;
      if (n.day >= 0) {
        const DailyRecord* d = daily->Find(n.day);
        record = d ? &d->progress : nullptr;
      } else if (n.puzzle < static_cast<int>(saga->levelProggress.size())) {
        record = &saga->levelProggress[n.puzzle];
      }
      if (RevealedIn(record, n.word) < n.revealed) {
        ++lost;
        ADD_FAILURE() << "kill " << round << ": frame " << n.frame << " of " << lastFrame << " showed " << n.revealed
                      << " letters of " << n.word << " (day " << n.day << ", puzzle " << n.puzzle << "), the file has "
                      << RevealedIn(record, n.word);
      }
    }

    // Coins are what the rows and gifts paid; the counts and the streak are what the files show.
    int rows = 0, claimed = 0, sagaCleared = 0, daysSolved = 0;
    for (auto& level : saga->levelProggress) {
      for (auto& w : level.wordData) rows += Solved(w);
      claimed += level.claimed;
      sagaCleared += level.claimed;
    }
    std::vector<int64_t> solvedDays;
    for (auto& d : daily->days) {
      for (auto& w : d.progress.wordData) rows += Solved(w);
      claimed += d.progress.claimed;
      if (d.solved) solvedDays.push_back(d.day);
    }
    daysSolved = static_cast<int>(solvedDays.size());
    int best = 0, run = 0;
    for (size_t i = 0; i < solvedDays.size(); ++i) {
      run = i > 0 && solvedDays[i] == solvedDays[i - 1] + 1 ? run + 1 : 1;
      best = std::max(best, run);
    }
    const int coins = prefs.GetInt(pref::Coin, 5);
    const int share = static_cast<int>(std::lround(prefs.GetFloat(pref::GiftProgress, 0) * 5));
    const int gifts = (claimed - share) / 5;
    std::string why;
    if ((claimed - share) % 5 != 0 || gifts < 0) why += " the gift bar's " + std::to_string(share) + " fifths do not follow " +
                                                       std::to_string(claimed) + " claims;";
    if (coins != 5 + rows + 20 * gifts)
      why += " coins " + std::to_string(coins) + " but " + std::to_string(rows) + " rows and " + std::to_string(gifts) + " gifts paid;";
    if (stats->rowsSolved != rows) why += " rows counted " + std::to_string(stats->rowsSolved) + " of " + std::to_string(rows) + ";";
    if (stats->sagaSolved != sagaCleared) why += " saga puzzles counted " + std::to_string(stats->sagaSolved) + " of " + std::to_string(sagaCleared) + ";";
    if (stats->dailySolved != daysSolved) why += " dailies counted " + std::to_string(stats->dailySolved) + " of " + std::to_string(daysSolved) + ";";
    if (stats->streak.best != best || stats->streak.current != run ||
        (daysSolved > 0 && stats->streak.lastDay != solvedDays.back()))
      why += " streak " + std::to_string(stats->streak.current) + "/" + std::to_string(stats->streak.best) + " for runs " +
             std::to_string(run) + "/" + std::to_string(best) + ";";
    if (!why.empty()) {
      ++disagree;
      ADD_FAILURE() << "kill " << round << ":" << why;
    }
    rowsSeen = rows;
    daysSeen = daysSolved;
  }
  std::printf("kill test (game): %d kills, %d lost, %d torn or unreadable, %d disagreeing, %d rows and %d dailies solved\n",
              kills, lost, torn, disagree, rowsSeen, daysSeen);
}

}  // namespace
