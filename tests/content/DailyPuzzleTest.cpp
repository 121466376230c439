#include "content/DailyPuzzle.h"

#include <gtest/gtest.h>

#include "content/AllowList.h"
#include "content/DailyChecker.h"
#include "engine/Calendar.h"

#include "ContentFixture.h"
#include "TestSupport.h"

namespace {

// The bank as the game reads it from its assets folder.
const DailyBank& ShippedBank() {
  static const auto bank = [] {
    std::vector<PackProblem> problems;
    auto b = DailyPuzzle::LoadBank(engine::Resources(WORDSPINE_ASSETS_DIR), problems);
    EXPECT_TRUE(b) << Joined(problems);
    return b.value_or(DailyBank{});
  }();
  return bank;
}

// The literal must be a valid ISO date, since the parse result is dereferenced directly.
int64_t Day(const char* iso) { return engine::DayNumber(*engine::ParseIsoDate(iso)); }

TEST(DailyPuzzle, ADayIsBuiltLikeAShippedPuzzleAndTheSameEachTime) {
  int64_t day = Day("2027-03-01");
  LevelConteiner first = DailyPuzzle::For(ShippedBank(), day);
  DailyDay source = DailyPuzzle::Day(ShippedBank(), day);
  EXPECT_EQ(first.name, "daily,2027-03-01");
  // Pinned so that a change of the generator, which changes everyone's puzzles, is seen.
  EXPECT_EQ(first.verticalWord, "twig");
  ASSERT_EQ(first.crossWords->size(), first.verticalWord.size());
  for (size_t r = 0; r < first.verticalWord.size(); ++r) {
    const CrossWord& row = (*first.crossWords)[r];
    EXPECT_EQ(row.word.find(first.verticalWord[r]), static_cast<size_t>(row.index)) << row.word;
    EXPECT_EQ(row.clue, source.bank.at(row.word).clue);
  }
  // Asking for later days first, or again, changes nothing.
  DailyPuzzle::For(ShippedBank(), day + 400);
  LevelConteiner again = DailyPuzzle::For(ShippedBank(), day);
  EXPECT_EQ(again.verticalWord, first.verticalWord);
  for (size_t r = 0; r < first.crossWords->size(); ++r) {
    EXPECT_EQ((*again.crossWords)[r].word, (*first.crossWords)[r].word);
    EXPECT_EQ((*again.crossWords)[r].clue, (*first.crossWords)[r].clue);
  }
}

// The editor's rules on every day of ten years: those within a puzzle, no answer within 60
// days, no whole puzzle twice, seasons kept, and every week rising from Monday to Sunday.
TEST(DailyPuzzle, EveryDayFrom2027To2036KeepsTheRules) {
  auto scowl = Scowl::Load();
  auto wordnet = WordNet::Load();
  auto thesaurus = Thesaurus::Load();
  ASSERT_TRUE(scowl && wordnet && thesaurus) << "needs Debian's scowl, wordnet-base and mythes-en-us";
  std::set<std::string> allow = AllowList::ReadWords(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/allow.txt"));
  DailyFigures figures;
  auto findings = DailyChecker::CheckDays(ShippedBank(), Day("2027-01-01"), Day("2037-01-01"),
                                          {&allow, &*wordnet, &*scowl, &*thesaurus, nullptr}, figures);
  std::string open;
  for (auto& f : findings)
    if (!f.Reviewed()) open += f.where.ToString() + "\n";
  EXPECT_EQ(open, "") << "run \"packtool --check-daily 2027..2036\" for the whole report";
  EXPECT_EQ(figures.empty, 0);
  EXPECT_EQ(figures.rampingWeeks, figures.weeks);
  EXPECT_GT(figures.seasonalDays, 0);
  // Monday is plain definitions (an answer whose definition is the pack's clue has none); Sunday
  // the hardest clues.
  EXPECT_GT(figures.styles[0][0], 50 * (figures.styles[0][1] + figures.styles[0][2] + figures.styles[0][3]));
  EXPECT_EQ(figures.styles[0][3], 0);
  EXPECT_GT(figures.styles[6][3], 100 * figures.styles[6][0]);
}

// Christmas Day is Christmas's where the week allows it (a weekend asks for a long, rare hidden
// word the theme may not have), and never a theme out of its season.
TEST(DailyPuzzle, AHolidayIsItsThemesDay) {
  int christmas = 0;
  for (int year = 2027; year <= 2036; ++year)
    christmas += DailyPuzzle::Day(ShippedBank(), engine::DayNumber({year, 12, 25})).source.theme == "christmas";
  EXPECT_GE(christmas, 6);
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
  std::vector<PackProblem> problems;
  auto bank = DailyBank::FromText("wordspine daily bank 1\n@sea\ntide\t400\t\tdIt turns twice a day\tmNo ___ waits\n"
                                  "wave\t450\t\tdSwell of water\n",
                                  problems);
  ASSERT_TRUE(bank) << Joined(problems);
  LevelConteiner level = DailyPuzzle::For(*bank, Day("2027-03-01"));
  EXPECT_EQ(level.name, "daily,2027-03-01");
  EXPECT_TRUE(level.crossWords->empty());
}

TEST(DailyPuzzle, TheBankLoadsWholeOrNotAtAll) {
  struct Case {
    const char* what;
    std::optional<std::string> text;
    bool loads;
  };
  const Case cases[] = {
      {"a bank", "wordspine daily bank 1\n@sea\ntide\t400\t\tdIt turns twice a day\n", true},
      {"no file", std::nullopt, false},
      {"no theme", "wordspine daily bank 1\n", false},
      {"a damaged line", "wordspine daily bank 1\n@sea\ntide\t400\n", false},
  };
  for (auto& c : cases) {
    engine::Resources resources("/nonexistent");
    if (c.text) resources.Register("daily.tsv", *c.text);
    std::vector<PackProblem> problems;
    auto bank = DailyPuzzle::LoadBank(resources, problems);
    EXPECT_EQ(bank.has_value(), c.loads) << c.what;
    EXPECT_EQ(problems.empty(), c.loads) << c.what;
  }
}

}  // namespace
