#include "content/DailyPuzzle.h"

#include <gtest/gtest.h>

#include "content/AllowList.h"
#include "content/PackChecker.h"
#include "engine/Calendar.h"

#include "ContentFixture.h"
#include "TestSupport.h"

namespace {

// The bank as the game reads it from its assets folder.
const std::map<std::string, BankEntry>& ShippedBank() {
  static const auto bank = [] {
    std::vector<PackProblem> problems;
    auto b = DailyPuzzle::LoadBank(engine::Resources(WORDSPINE_ASSETS_DIR), problems);
    EXPECT_TRUE(b) << Joined(problems);
    return b.value_or(std::map<std::string, BankEntry>{});
  }();
  return bank;
}

int64_t Day(const char* iso) { return engine::DayNumber(*engine::ParseIsoDate(iso)); }

TEST(DailyPuzzle, ADayIsBuiltLikeAShippedPuzzleAndTheSameEachTime) {
  int64_t day = Day("2027-03-01");
  LevelConteiner first = DailyPuzzle::For(ShippedBank(), day);
  EXPECT_EQ(first.name, "daily,2027-03-01");
  // Pinned so that a change of the generator, which changes everyone's puzzles, is seen.
  EXPECT_EQ(first.verticalWord, "cage");
  ASSERT_EQ(first.crossWords->size(), first.verticalWord.size());
  for (size_t r = 0; r < first.verticalWord.size(); ++r) {
    const CrossWord& row = (*first.crossWords)[r];
    EXPECT_EQ(row.word.find(first.verticalWord[r]), static_cast<size_t>(row.index)) << row.word;
    EXPECT_EQ(row.clue, ShippedBank().at(row.word).clue);
  }
  // Asking for later days first, or again, changes nothing.
  DailyPuzzle::For(ShippedBank(), day + 400);
  LevelConteiner again = DailyPuzzle::For(ShippedBank(), day);
  EXPECT_EQ(again.verticalWord, first.verticalWord);
  for (size_t r = 0; r < first.crossWords->size(); ++r) EXPECT_EQ((*again.crossWords)[r].word, (*first.crossWords)[r].word);
}

TEST(DailyPuzzle, EveryDayOf2027KeepsThePackRulesAndNoAnswerComesBackWithin30Days) {
  auto scowl = Scowl::Load();
  auto wordnet = WordNet::Load();
  ASSERT_TRUE(scowl && wordnet) << "needs Debian's scowl and wordnet-base";
  std::set<std::string> allow = AllowList::ReadWords(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/allow.txt"));
  const auto& bank = ShippedBank();
  std::string open;
  std::map<std::string, int64_t> lastUsed;
  int64_t first = Day("2027-01-01"), end = Day("2028-01-01");
  for (int64_t day = first - DailyPuzzle::kNoRepeatDays; day < end; ++day) {
    PuzzleSource p = DailyPuzzle::Source(bank, day);
    std::string date = engine::IsoDate(engine::DateOfDay(day));
    ASSERT_FALSE(p.rows.empty()) << date << " has no puzzle";
    std::vector<std::string> words = p.rows;
    words.push_back(p.hidden);
    if (day >= first) {
      for (auto& f : PackChecker::CheckPuzzle(p, bank, {&allow, &*wordnet, &*scowl}))
        if (!f.Reviewed()) open += date + " " + f.where.ToString() + "\n";
      for (auto& w : words)
        if (auto it = lastUsed.find(w); it != lastUsed.end() && day - it->second <= DailyPuzzle::kNoRepeatDays)
          open += date + " " + p.hidden + ": \"" + w + "\" was used " + std::to_string(day - it->second) + " days before\n";
    }
    for (auto& w : words) lastUsed[w] = day;
  }
  EXPECT_EQ(open, "") << "run \"packtool --check-daily 2027\" for the whole report";
}

TEST(DailyPuzzle, TheWeekGetsHarderFromMondayToSunday) {
  double score[7] = {};
  size_t rows[7] = {};
  for (int64_t day = Day("2027-01-04"), end = day + 52 * 7; day < end; ++day) {
    PuzzleSource p = DailyPuzzle::Source(ShippedBank(), day);
    score[engine::Weekday(day)] += PackChecker::Difficulty(p, ShippedBank()) / 52;
    rows[engine::Weekday(day)] = std::max(rows[engine::Weekday(day)], p.rows.size());
  }
  for (int w = 1; w < 7; ++w) {
    EXPECT_LT(score[w - 1], score[w]) << "mean difficulty of weekday " << w - 1 << " against " << w;
    EXPECT_LE(rows[w - 1], rows[w]) << "largest puzzle of weekday " << w - 1 << " against " << w;
  }
}

TEST(DailyPuzzle, DaysAtAndBeyondTheEndsOfTheChainHaveAPuzzle) {
  for (int64_t day : {DailyPuzzle::kFirstDay - 200, DailyPuzzle::kFirstDay, DailyPuzzle::kLastDay + 1}) {
    LevelConteiner level = DailyPuzzle::For(ShippedBank(), day);
    EXPECT_EQ(level.name, "daily," + engine::IsoDate(engine::DateOfDay(day)));
    EXPECT_GE(level.verticalWord.size(), 4u) << level.name;
    EXPECT_EQ(level.crossWords->size(), level.verticalWord.size()) << level.name;
  }
}

TEST(DailyPuzzle, ABankWithNoThemeLargeEnoughGivesNoRows) {
  auto bank = FixtureSources().bank;
  LevelConteiner level = DailyPuzzle::For(bank, Day("2027-03-01"));
  EXPECT_EQ(level.name, "daily,2027-03-01");
  EXPECT_TRUE(level.crossWords->empty());
}

TEST(DailyPuzzle, TheBankLoadsWithItsLookalikesOrNotAtAll) {
  const std::string clues = kFixtureBank;
  struct Case {
    const char* what;
    std::optional<std::string> clues, lookalikes;
    bool loads;
  };
  const Case cases[] = {
      {"both files", clues, "answer\tlookalikes\nwave\tsurge\n", true},
      {"no lookalikes file", clues, std::nullopt, false},
      {"no clue bank", std::nullopt, "answer\tlookalikes\n", false},
      {"a lookalike of no bank answer", clues, "answer\tlookalikes\nwaves\tsurge\n", false},
      {"a damaged bank line", clues + "oops\n", "answer\tlookalikes\n", false},
  };
  for (auto& c : cases) {
    engine::Resources resources("/nonexistent");
    if (c.clues) resources.Register("clues.tsv", *c.clues);
    if (c.lookalikes) resources.Register("lookalikes.tsv", *c.lookalikes);
    std::vector<PackProblem> problems;
    auto bank = DailyPuzzle::LoadBank(resources, problems);
    EXPECT_EQ(bank.has_value(), c.loads) << c.what;
    EXPECT_EQ(problems.empty(), c.loads) << c.what;
    if (bank) {
      EXPECT_EQ(bank->at("wave").lookalikes, std::vector<std::string>{"surge"});
    }
  }
}

}  // namespace
