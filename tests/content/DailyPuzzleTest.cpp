#include "content/DailyPuzzle.h"

#include <gtest/gtest.h>

#include "content/AllowList.h"
#include "content/PackChecker.h"
#include "engine/Calendar.h"

#include "TestSupport.h"

namespace {

const std::map<std::string, BankEntry>& ShippedBank() {
  static const auto bank = [] {
    std::vector<PackProblem> problems;
    auto b = ContentSources::ParseBank(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/clues.tsv"), problems);
    EXPECT_TRUE(problems.empty());
    return b;
  }();
  return bank;
}

int64_t Day(const char* iso) { return engine::DayNumber(*engine::ParseIsoDate(iso)); }

TEST(DailyPuzzle, ADayIsBuiltLikeAShippedPuzzleAndTheSameEachTime) {
  int64_t day = Day("2027-03-01");
  LevelConteiner first = DailyPuzzle::For(ShippedBank(), day);
  EXPECT_EQ(first.name, "daily,2027-03-01");
  ASSERT_EQ(first.crossWords->size(), first.verticalWord.size());
  for (size_t r = 0; r < first.verticalWord.size(); ++r) {
    const CrossWord& row = (*first.crossWords)[r];
    EXPECT_EQ(row.word.find(first.verticalWord[r]), static_cast<size_t>(row.index)) << row.word;
    EXPECT_EQ(row.clue, ShippedBank().at(row.word).clue);
  }
  // Later days asked first must not change an earlier one.
  DailyPuzzle::For(ShippedBank(), day + 40);
  LevelConteiner again = DailyPuzzle::For(ShippedBank(), day);
  EXPECT_EQ(again.verticalWord, first.verticalWord);
  for (size_t r = 0; r < first.crossWords->size(); ++r) EXPECT_EQ((*again.crossWords)[r].word, (*first.crossWords)[r].word);
}

}  // namespace
