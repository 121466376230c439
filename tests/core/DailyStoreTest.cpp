/*
 * Checks how the daily puzzles are remembered: the round trip through daily.txt, the recovery from
 * damaged text, the days open to play and the marks of the rows. Open loads a scene whose store
 * reads the file, and Leave moves to an empty scene, upon which the store writes it. The wall
 * clock is pinned so that today is a known day.
 */
#include "core/DailyStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "engine/Calendar.h"

using namespace engine;

namespace {

const int64_t kToday = DayNumber({2027, 1, 4});

// One finished day and one just begun. Row 2 of the finished day is never marked although row 3
// is, which leaves a gap for the file to keep. The shares 0.5 and 0.25 are exact in binary, so
// rounding cannot disturb the comparison.
DailyData Sample() {
  DailyData data;
  DailyRecord& done = data.At(kToday - 1);
  done.solved = true;
  done.progress.level = "daily,2027-01-03";
  done.progress.claimed = true;
  done.progress.wordData.push_back(WordData("pond", {0, 1, 2, 3}, 0.5f));
  done.Raise(0, RowMark::Clean);
  done.Raise(1, RowMark::Retried);
  done.Raise(3, RowMark::Helped);
  DailyRecord& started = data.At(kToday);
  started.progress.level = "daily,2027-01-04";
  started.progress.wordData.push_back(WordData("cliff", {2}, 0.25f));
  return data;
}

class DailyStoreTest : public EngineTest {
 protected:
  // The scene owns the store, so the pointer holds from Open to Leave and is set again by the next
  // Open.
  DailyStore* store = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    // kToday days of 86400 seconds and 43200 more make noon, twelve hours from either change of
    // date.
    engine().platform().PinWallClock({kToday * 86400 + 43200, 0});
  }
  void Open() {
    engine().RegisterScene(0, [this](Scene& s) { store = &s.CreateObject("daily").AddComponent<DailyStore>(); });
    engine().RegisterScene(1, [](Scene&) {});
    engine().LoadScene(0);
    Frames(1);
  }
  void Leave() {
    engine().LoadScene(1);
    Frames(1);
  }
  std::string dailyPath() const { return dataDir + "/daily.txt"; }
};

TEST_F(DailyStoreTest, DaysRoundTripThroughTheFileAndTheSagaSaveIsNeverWritten) {
  Open();
  EXPECT_TRUE(store->data.days.empty());
  store->data = Sample();
  Leave();
  ASSERT_TRUE(std::filesystem::exists(dailyPath()));
  EXPECT_FALSE(std::filesystem::exists(savePath()));
  Relaunch();
  // The clock is pinned again for the relaunched game, so that today stays the same day.
  engine().platform().PinWallClock({kToday * 86400 + 43200, 0});
  Open();
  // Comparing the JSON texts covers every stored field at once.
  EXPECT_EQ(DumpCompact(ToJson(store->data)), DumpCompact(ToJson(Sample())));
  const DailyRecord* done = store->data.Find(kToday - 1);
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(done->solved);
  EXPECT_EQ(done->Mark(1), RowMark::Retried);
  EXPECT_EQ(done->Mark(2), RowMark::Clean);  // never marked
  EXPECT_EQ(done->Mark(3), RowMark::Helped);
  EXPECT_EQ(done->progress.wordData.at(0).indexes, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(store->Solved(kToday - 1));
  EXPECT_FALSE(store->Solved(kToday));
  EXPECT_FALSE(std::filesystem::exists(dailyPath() + ".damaged"));
}

TEST_F(DailyStoreTest, ADamagedFileIsKeptAsideAndTheReadableDaysPlayOn) {
  const std::string good = DumpCompact(ToJson(Sample()));
  struct Case {
    const char* what;
    std::string text;
    size_t daysKept;
  };
  // For the damaged day, the two characters that close the list and the object are cut off the
  // good text and a third day, dated 30 February, is added before closing it again. The two good
  // days must remain.
  const Case cases[] = {
      {"not JSON", "{\"days\":[{\"date\":", 0},
      {"another shape", R"({"levelProggress":[]})", 0},
      {"one day damaged", good.substr(0, good.size() - 2) + R"(,{"date":"2027-02-30","solved":true,"rows":[],"progress":{}}]})", 2},
      {"an unknown mark", R"({"days":[{"date":"2027-01-01","solved":false,"rows":["lucky"],"progress":{"level":"","claimed":false,"wordData":[]}}]})", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The copy made by the case before would otherwise satisfy the check below.
    std::filesystem::remove(dailyPath() + ".damaged");
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // Open reads it.
    std::ofstream(dailyPath()) << c.text;
    Open();
    EXPECT_EQ(store->data.days.size(), c.daysKept);
    ASSERT_TRUE(std::filesystem::exists(dailyPath() + ".damaged"));
    std::ifstream kept(dailyPath() + ".damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.text);
    Leave();  // writes what was read, whole
    auto written = engine().storage().ReadAll(dailyPath());
    ASSERT_TRUE(written && ParseJson(*written));
    EXPECT_TRUE(DailyDataFromJson(*ParseJson(*written)).has_value());
  }
}

TEST_F(DailyStoreTest, TodayAndTheThirtyDaysBeforeItCanBePlayed) {
  Open();
  EXPECT_EQ(DailyStore::Today(), kToday);
  // The cases sit on both edges. Thirty days before 4 January 2027 is 5 December 2026, the last
  // day still in; the day before that and tomorrow are out.
  const struct {
    int64_t day;
    bool playable;
  } cases[] = {{kToday, true}, {kToday - 1, true}, {kToday - 30, true}, {kToday - 31, false}, {kToday + 1, false}, {0, false}};
  for (auto c : cases) EXPECT_EQ(DailyStore::Playable(c.day), c.playable) << IsoDate(DateOfDay(c.day));
}

TEST(DailyRecordTest, AMarkIsOnlyEverRaised) {
  // Raising row 2 first makes the list three long and fills the rows before it with Clean. Row 2
  // then keeps Helped against the lower Retried, row 1 keeps Retried against Clean, and the index
  // -1 changes nothing.
  DailyRecord record;
  record.Raise(2, RowMark::Helped);
  record.Raise(2, RowMark::Retried);
  record.Raise(1, RowMark::Retried);
  record.Raise(1, RowMark::Clean);
  record.Raise(-1, RowMark::Helped);
  EXPECT_EQ(record.rows, (std::vector<RowMark>{RowMark::Clean, RowMark::Retried, RowMark::Helped}));
}

}  // namespace
