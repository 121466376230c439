#include "core/DailyData.h"

#include <gtest/gtest.h>

namespace {

LevelConteiner Puzzle(std::vector<std::string> words) {
  LevelConteiner p("daily,2027-03-01");
  for (auto& w : words) p.crossWords->push_back(CrossWord(w, "a clue", 0));
  return p;
}

// A day's record saved before the daily bank changed: laid on the new puzzle of that day only
// where every saved row is one of its rows.
TEST(DailyRecordTest, ARecordOfAnotherPuzzleOfItsDayKeepsItsSolvedMarkAndDropsItsRows) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int waveLetter;
    bool kept;
  };
  const Case cases[] = {
      {"the same puzzle", {"wave", "gull", "tide", "sand"}, 1, true},
      {"another puzzle", {"kite", "gust", "sail", "vane"}, 1, false},
      {"one saved row gone", {"wave", "gulf", "tide", "sand"}, 1, false},
      {"a saved letter beyond its row (a damaged file)", {"wave", "gull", "tide", "sand"}, 4, false},
      {"no puzzle yet", {}, 1, true},
  };
  for (auto& c : cases) {
    DailyRecord record;
    record.solved = true;
    record.progress.level = "daily,2027-03-01";
    record.progress.wordData = {{"wave", {0, c.waveLetter}, 50}, {"gull", {3}, 50}};
    record.Raise(1, RowMark::Helped);
    record.Fit(Puzzle(c.rows));
    EXPECT_TRUE(record.solved) << c.what;
    EXPECT_EQ(record.progress.wordData.size(), c.kept ? 2u : 0u) << c.what;
    EXPECT_EQ(record.Mark(1), c.kept ? RowMark::Helped : RowMark::Clean) << c.what;
  }
}

}  // namespace
