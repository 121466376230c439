/*
 * Checks the texts shown around the daily puzzle: the shared result, the countdown and the dates.
 * Expected strings are written out in full for a fixed Monday, while a month of real puzzles from
 * the asset bank shows that a share keeps to its three lines. Days are passed as day numbers and
 * the countdown takes a wall clock with its offset in minutes.
 */
#include "core/DailyText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "content/DailyPuzzle.h"
#include "core/DailyData.h"
#include "engine/Calendar.h"
#include "engine/Resources.h"

namespace {

const int64_t kMonday = engine::DayNumber({2027, 1, 4});

TEST(DailyTextTest, TheShareHasTheDateASymbolPerRowByHowItWentAndTheStreak) {
  const std::string G = DailyText::kCleanSymbol, Y = DailyText::kRetriedSymbol, B = DailyText::kHelpedSymbol;
  struct Case {
    // May be shorter than the number of rows: a row without a mark counts as clean, so no marks
    // and 4 rows give four clean symbols.
    std::vector<RowMark> marks;
    int rows, streak;
    std::string expected;
  };
  const Case cases[] = {
      {{}, 4, 1, "Wordspine daily 2027-01-04\n" + G + G + G + G + "\nStreak: 1 day"},
      {{RowMark::Retried, RowMark::Helped}, 5, 0, "Wordspine daily 2027-01-04\n" + Y + B + G + G + G + "\nStreak: 0 days"},
      {{RowMark::Clean, RowMark::Clean, RowMark::Clean, RowMark::Helped, RowMark::Retried, RowMark::Clean, RowMark::Helped},
       7, 12, "Wordspine daily 2027-01-04\n" + G + G + G + B + Y + G + B + "\nStreak: 12 days"},
  };
  for (const Case& c : cases) {
    DailyRecord record;
    record.day = kMonday;
    record.solved = true;
    record.rows = c.marks;
    EXPECT_EQ(DailyText::Share(record, c.rows, c.streak), c.expected);
  }
  // Were two symbols equal, the cases above could not tell their marks apart.
  EXPECT_NE(G, Y);
  EXPECT_NE(Y, B);
  EXPECT_NE(G, B);
}

// Every daily of a month, shared: the fixed words, the date and the streak, and a line of symbols
// with no letter in it; nothing of the answers, the hidden word or the clues.
TEST(DailyTextTest, TheShareOfARealDailyGivesNothingOfItsWordsAway) {
  std::vector<PackProblem> problems;
  const auto loaded = DailyPuzzle::LoadBank(engine::Resources(WORDSPINE_ASSETS_DIR), problems);
  ASSERT_TRUE(loaded);
  const DailyBank& bank = *loaded;
  for (int64_t day = kMonday; day < kMonday + 31; ++day) {
    LevelConteiner puzzle = DailyPuzzle::For(bank, day);
    const int rows = static_cast<int>(puzzle.crossWords->size());
    DailyRecord record;
    record.day = day;
    record.Raise(1, RowMark::Helped);
    const std::string shared = DailyText::Share(record, rows, 3);
    SCOPED_TRACE(shared);
    std::istringstream lines(shared);
    std::string title, symbols, streak, more;
    std::getline(lines, title);
    std::getline(lines, symbols);
    std::getline(lines, streak);
    EXPECT_FALSE(std::getline(lines, more));
    EXPECT_EQ(title, "Wordspine daily " + engine::IsoDate(engine::DateOfDay(day)));
    EXPECT_EQ(streak, "Streak: 3 days");
    // Counted in bytes, which works because the helped symbol in row 1 takes as many bytes as the
    // clean one.
    EXPECT_EQ(symbols.size(), rows * std::string(DailyText::kCleanSymbol).size());
    // In UTF-8 every byte of a non-ASCII character is 0x80 or more, so a single ASCII letter,
    // digit or space would fail. The unsigned parameter matters where plain char is signed, as
    // such bytes would then compare as negative.
    EXPECT_TRUE(std::none_of(symbols.begin(), symbols.end(), [](unsigned char c) { return c < 0x80; }));
  }
}

TEST(DailyTextTest, TheCountdownRunsToThePlayersNextMidnight) {
  struct Case {
    int64_t secondsIntoDay;
    int offsetMinutes;
    const char* text;
  };
  for (const Case& c : {Case{43200, 0, "Next daily in 12:00:00"}, Case{86399, 0, "Next daily in 0:00:01"},
                        Case{0, 0, "Next daily in 24:00:00"}, Case{43200, 90, "Next daily in 10:30:00"},
                        Case{3600, -120, "Next daily in 1:00:00"}}) {
    // The offset is added to UTC before the day is cut off. Noon plus 90 minutes is 13:30, leaving
    // 10:30:00; 01:00 less two hours is 23:00 of the day before, leaving one hour. Exactly at
    // midnight a full 24 hours remain.
    engine::WallClock clock{kMonday * 86400 + c.secondsIntoDay, c.offsetMinutes};
    EXPECT_EQ(DailyText::NextIn(clock), c.text) << c.secondsIntoDay << " " << c.offsetMinutes;
  }
}

TEST(DailyTextTest, DatesReadInFull) {
  EXPECT_EQ(DailyText::LongDate(kMonday), "Monday 4 January 2027");
  EXPECT_EQ(DailyText::LongDate(engine::DayNumber({2027, 9, 22})), "Wednesday 22 September 2027");
  EXPECT_EQ(DailyText::ShortMonth(engine::DayNumber({2026, 12, 31})), "DEC");
}

}  // namespace
