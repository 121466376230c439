/*
 * Checks the player's statistics store, which writes its record to disk on each counted event
 * rather than when the scene ends. The first fixture drives the store directly with a wall clock
 * set by the test, and compares the record in memory with the one read back from the file. Further
 * tests feed it damaged, partial and older files, block its folder and limit its history to sixty
 * days. The last fixture plays a real puzzle, to show that the game calls each hook once.
 */
#include "core/Statistics.h"

#include <gtest/gtest.h>

#include <climits>

#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// 2027-03-03 12:00 UTC, a Wednesday.
constexpr int64_t kNoon = 1804075200;

class StatisticsTest : public EngineTest {
 protected:
  Statistics* stats = nullptr;
  // With `counting` false the store is placed but ignores every event.
  void Open(bool counting = true) {
    engine().RegisterScene(0, [=, this](engine::Scene& s) {
      stats = &s.CreateObject("stats").AddComponent<Statistics>([=](Statistics& st) { st.counting = counting; });
    });
    engine().RegisterScene(1, [](engine::Scene&) {});
    engine().LoadScene(0);
    Frames(1);
  }
  // Passes through the empty scene 1, so the old store is gone before a new one is built.
  void Reopen() {
    engine().LoadScene(1);
    Frames(1);
    Open();
  }
  // Gives access to the wall clock, which holds Unix seconds and the offset from UTC in minutes.
  engine::NullPlatform& platform() { return static_cast<engine::NullPlatform&>(engine().platform()); }
  std::string path() const { return dataDir + "/statistics.txt"; }
  // Reads the file afresh and gives nothing if it is missing, is not JSON or is not a record, so a
  // failed write cannot pass for a good one.
  std::optional<StatisticsRecord> OnDisk() {
    auto text = engine().storage().ReadAll(path());
    auto json = text ? engine::ParseJson(*text) : std::nullopt;
    return json ? StatisticsFromJson(*json) : std::nullopt;
  }
  int LogsMentioning(const std::string& words) const {
    int n = 0;
    for (auto& l : logs) n += l.find(words) != std::string::npos;
    return n;
  }
};

TEST_F(StatisticsTest, EveryCountedEventIsOnDiskAtOnceAndARelaunchReadsItBack) {
  platform().wallClock = {kNoon, 0};
  Open();
  const int64_t today = engine::LocalDay(platform().wallClock);
  // Run in this order: the seventh event moves the clock on by a day, so it and those after it
  // fall on the next day.
  const std::function<void()> events[] = {
      [&] { stats->RowSolved(); },
      [&] { stats->WrongRow(); },
      [&] { stats->PowerUpUsed(PowerUp::UnlockWord); },
      [&] { stats->PowerUpUsed(PowerUp::UnlockWord); },
      [&] { stats->PowerUpUsed(PowerUp::ShowKeyboard); },
      [&] { stats->PuzzleSolved(false); },
      [&] { platform().wallClock.unixSeconds += 86400; stats->RowSolved(); },
      [&] { stats->PuzzleSolved(true); },
      [&] { stats->DailySolved(today + 1, platform().wallClock); },
  };
  for (auto& event : events) {
    event();
    // Compared after each event, so one that waited for a later write would be caught.
    EXPECT_EQ(OnDisk(), stats->record());
  }
  StatisticsRecord expected;
  expected.sagaSolved = 1;
  expected.dailySolved = 1;
  expected.rowsSolved = 2;
  expected.wrongRows = 1;
  expected.powerUpsUsed[Slot(PowerUp::UnlockWord)] = 2;
  expected.powerUpsUsed[Slot(PowerUp::ShowKeyboard)] = 1;
  // Each day gets one row and one puzzle. PuzzleSolved(true) and DailySolved both tell of the same
  // daily puzzle, yet together they give one daily solved and a streak of 1.
  expected.history = {{today, 1, 1}, {today + 1, 1, 1}};
  expected.streak = {1, 1, today + 1, 0, kNoon + 86400};
  EXPECT_EQ(stats->record(), expected);

  Relaunch();
  Open();
  EXPECT_EQ(stats->record(), expected);
}

// The puzzle's day has to match the local day of the given clock. Yesterday's puzzle changes
// nothing and does not even create a file; the same puzzle an hour later leaves the streak at 1
// and keeps the first time; the next day's makes it 2.
TEST_F(StatisticsTest, OnlyTodaysDailyCountsForTheStreakAndOnlyOnce) {
  platform().wallClock = {kNoon, -5 * 60};
  Open();
  const int64_t today = engine::LocalDay(platform().wallClock);
  stats->DailySolved(today - 1, platform().wallClock);  // from the archive
  EXPECT_EQ(stats->streak(), StreakState{});
  EXPECT_FALSE(fs::exists(path()));
  stats->DailySolved(today, platform().wallClock);
  stats->DailySolved(today, {kNoon + 3600, -5 * 60});
  EXPECT_EQ(stats->streak().current, 1);
  EXPECT_EQ(stats->streak().lastUnixSeconds, kNoon);
  stats->DailySolved(today + 1, {kNoon + 86400, -5 * 60});
  EXPECT_EQ(stats->streak().current, 2);
  EXPECT_EQ(OnDisk()->streak, stats->streak());
}

TEST_F(StatisticsTest, AFileThatDoesNotReadIsKeptAsideAndPlayGoesOnWithAFreshRecord) {
  const char* kDamaged[] = {
      R"({"sagaSolved":3,"dailySolved":1,"streak":{"current":1,)",
      "garbage \x01\x02",
      R"([1,2,3])",
  };
  for (const char* text : kDamaged) {
    fs::remove(path() + ".damaged");
    std::ofstream(path()) << text;
    // Emptied each round, so the count of 1 below belongs to this file alone.
    logs.clear();
    Open();
    EXPECT_EQ(stats->record(), StatisticsRecord{}) << text;
    EXPECT_EQ(engine().storage().ReadAll(path() + ".damaged"), text);
    EXPECT_EQ(LogsMentioning("Statistics file could not be read"), 1) << text;
    // Counting on writes a new file in place of the damaged one, and the copy set aside must
    // survive that.
    stats->RowSolved();
    EXPECT_EQ(OnDisk()->rowsSolved, 1) << text;
    EXPECT_EQ(engine().storage().ReadAll(path() + ".damaged"), text);
  }
}

// Negative, quoted and exponent forms fall back to 0, while a number too large for an int is cut
// to INT_MAX. A current streak of 9 above a best of 5 raises the best to 9, and a history day with
// a negative count is dropped without its neighbour.
TEST_F(StatisticsTest, OneBadValueCostsOnlyItsOwnField) {
  const std::string streak = R"("streak":{"current":2,"best":5,"lastDay":20000,"lastOffsetMinutes":60,"lastUnixSeconds":7})";
  const std::string history = R"("history":[{"day":19999,"rowsSolved":4,"puzzlesSolved":1}])";
  // Only four parts vary; the fixed ones, such as 3 wrong rows, show that the damage did not
  // spread.
  auto file = [&](const std::string& saga, const std::string& rows, const std::string& s, const std::string& h) {
    return "{\"sagaSolved\":" + saga + ",\"dailySolved\":1," + s + ",\"rowsSolved\":" + rows +
           R"(,"wrongRows":3,"powerUpsUsed":{"UnlockLetter":2},)" + h + "}";
  };
  struct Case {
    std::string text;
    int saga, rows, current, best;
    size_t days;
  } cases[] = {
      {file("-1", "9", streak, history), 0, 9, 2, 5, 1},
      {file("4", "\"7\"", streak, history), 4, 0, 2, 5, 1},
      {file("4", "1e3", streak, history), 4, 0, 2, 5, 1},
      {file("4", "99999999999", streak, history), 4, INT_MAX, 2, 5, 1},
      {file("4", "9", R"("streak":{"current":9,"best":5,"lastDay":20000,"lastOffsetMinutes":0,"lastUnixSeconds":7})", history),
       4, 9, 9, 9, 1},
      {file("4", "9", R"("streak":{"current":-3,"best":5,"lastDay":20000,"lastOffsetMinutes":0,"lastUnixSeconds":7})", history),
       4, 9, 0, 5, 1},
      {file("4", "9", streak, R"("history":[{"day":19999,"rowsSolved":-4,"puzzlesSolved":1},{"day":19998,"rowsSolved":1,"puzzlesSolved":0}])"),
       4, 9, 2, 5, 1},
  };
  for (auto& c : cases) {
    std::ofstream(path(), std::ios::trunc) << c.text;
    logs.clear();
    Open();
    const StatisticsRecord& r = stats->record();
    EXPECT_EQ(r.sagaSolved, c.saga) << c.text;
    EXPECT_EQ(r.rowsSolved, c.rows) << c.text;
    EXPECT_EQ(r.streak.current, c.current) << c.text;
    EXPECT_EQ(r.streak.best, c.best) << c.text;
    EXPECT_EQ(r.history.size(), c.days) << c.text;
    // The rest is kept as it was.
    EXPECT_EQ(r.dailySolved, 1) << c.text;
    EXPECT_EQ(r.wrongRows, 3) << c.text;
    EXPECT_EQ(r.powerUpsUsed[Slot(PowerUp::UnlockLetter)], 2) << c.text;
    EXPECT_EQ(r.streak.lastDay, 20000) << c.text;
    // One line in the log for each file, which is not set aside as a whole.
    EXPECT_EQ(LogsMentioning("unusable value"), 1) << c.text;
  }
}

// A missing key is not damage: it reads as 0 and no copy is set aside. A null lastDay is valid as
// well and means no daily has counted yet.
TEST_F(StatisticsTest, AFileFromBeforeAPowerUpWasAddedReadsItsCountAsZero) {
  std::ofstream(path())
      << R"({"sagaSolved":2,"dailySolved":0,"streak":{"current":0,"best":0,"lastDay":null,"lastOffsetMinutes":0,"lastUnixSeconds":0},"rowsSolved":9,"wrongRows":1,"powerUpsUsed":{"UnlockLetter":3},"history":[]})";
  Open();
  EXPECT_EQ(stats->record().sagaSolved, 2);
  EXPECT_EQ(stats->record().powerUpsUsed[Slot(PowerUp::UnlockLetter)], 3);
  EXPECT_EQ(stats->record().powerUpsUsed[Slot(PowerUp::UnlockWord)], 0);
  EXPECT_FALSE(fs::exists(path() + ".damaged"));
}

TEST_F(StatisticsTest, AnUnwritableFolderIsSaidOnceAndTheCountsGoOn) {
  Open();
  // With a regular file in the folder's place no write inside it can succeed, whatever the user's
  // rights.
  fs::rename(dataDir, dataDir + ".away");
  std::ofstream(dataDir) << "not a folder";
  stats->RowSolved();
  stats->RowSolved();
  EXPECT_EQ(LogsMentioning("Statistics cannot be saved"), 1);
  Reopen();  // the next scene's store goes on from what could not be written
  EXPECT_EQ(stats->record().rowsSolved, 2);

  fs::remove(dataDir);
  fs::rename(dataDir + ".away", dataDir);
  // The first write that succeeds carries the whole record, so the two rows counted while the
  // folder was blocked reach the disk with it.
  stats->WrongRow();
  EXPECT_EQ(LogsMentioning("Statistics are saved again"), 1);
  EXPECT_EQ(OnDisk()->rowsSolved, 2);
  EXPECT_EQ(OnDisk()->wrongRows, 1);
}

TEST_F(StatisticsTest, AStoreThatDoesNotCountNeitherCountsNorWrites) {
  Open(/*counting=*/false);
  stats->RowSolved();
  stats->WrongRow();
  stats->PowerUpUsed(PowerUp::UnlockLetter);
  stats->PuzzleSolved(true);
  stats->DailySolved(engine::LocalDay(platform().wallClock), platform().wallClock);
  EXPECT_EQ(stats->record(), StatisticsRecord{});
  EXPECT_FALSE(fs::exists(path()));
}

// The window is measured from the newest day, not from the order of arrival. Day 40, 65 days
// before 105, is dropped as well, so Day must return something that can be added to even when the
// day is not kept.
TEST(StatisticsRecordTest, TheHistoryKeepsTheLastSixtyDaysInOrder) {
  StatisticsRecord record;
  for (int64_t day : {105, 103, 40, 104, 46, 45}) record.Day(day).rowsSolved += 1;
  record.Day(105).rowsSolved += 1;
  // 45 lies 60 days before 105: dropped; 46 is the oldest kept.
  std::vector<DayCounts> expected{{46, 1, 0}, {103, 1, 0}, {104, 1, 0}, {105, 2, 0}};
  EXPECT_EQ(record.history, expected);
  EXPECT_EQ(record.On(104).rowsSolved, 1);
  // A day without an entry reads as zeros under its own number.
  EXPECT_EQ(record.On(100), (DayCounts{100, 0, 0}));
}

// Played on the game scene as a player plays: every hook counts once, where it happens.
class StatisticsHooksTest : public GameTest {};

TEST_F(StatisticsHooksTest, RowsWrongRowsPowerUpsAndTheClearedPuzzleAreCounted) {
  auto& platform = static_cast<engine::NullPlatform&>(engine().platform());
  platform.wallClock = {kNoon, 0};
  Open(0);
  // Looks the store up again on each call, so it still works after a reopening, and returns a
  // copy, so `done` stays as it was while play goes on.
  auto count = [&] { return engine().scene()->FindObjectOfType<Statistics>()->record(); };
  driver->Type("sux");  // row 0 is "sun"
  driver->Wait(2.0);
  EXPECT_EQ(count().wrongRows, 1);
  EXPECT_EQ(count().rowsSolved, 0);

  driver->FillRow(0);
  driver->Wait(1.5);
  EXPECT_EQ(count().rowsSolved, 1);

  // Unlocking a letter has to count for its own kind only, so the neighbouring count is checked as
  // well.
  driver->TapButton("PowerUp.UnlockLetter");
  driver->TapTile(2, 2);
  driver->Wait(0.5);
  EXPECT_EQ(count().powerUpsUsed[Slot(PowerUp::UnlockLetter)], 1);
  EXPECT_EQ(count().powerUpsUsed[Slot(PowerUp::UnlockWord)], 0);

  // Finishes the rows still open; row 0 was already counted, so the total must be 3 and not 4.
  driver->SolvePuzzle();
  StatisticsRecord done = count();
  EXPECT_EQ(done.rowsSolved, 3);
  EXPECT_EQ(done.wrongRows, 1);
  EXPECT_EQ(done.sagaSolved, 1);
  EXPECT_EQ(done.dailySolved, 0);
  EXPECT_EQ(done.history, (std::vector<DayCounts>{{engine::LocalDay(platform.wallClock), 3, 1}}));
  // A puzzle played again after it is cleared loads solved and counts nothing more.
  Reopen(0);
  EXPECT_EQ(count(), done);
}

}  // namespace
