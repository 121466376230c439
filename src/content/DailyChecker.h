// The editor's checks on the daily bank and on its puzzles, and the build of the bank the game
// ships (assets/daily.tsv) from its sources (assets/content/daily/*.tsv). Findings name the theme
// file and line, or the day. Borrows what it is given for the call; pure; any thread.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/DailyBank.h"
#include "content/PackChecker.h"

struct DailyFigures {
  int days = 0, empty = 0, seasonalDays = 0;
  int holidays = 0, holidaysOnTheirTheme = 0;  // days that are the holiday of a bank theme
  std::map<std::string, int> daysOfTheme;
  // Per weekday, Monday first.
  std::array<int, 7> count{};
  std::array<double, 7> rows{}, difficulty{}, zipf{};
  std::array<std::array<int, 4>, 7> styles{};  // rows clued def, blank, trivia, misdirect
  int weeks = 0, rampingWeeks = 0;
};

class DailyChecker {
 public:
  // The theme files of a folder (assets/content/daily), by name; an unreadable line is a problem.
  static std::vector<DailyTheme> ReadThemes(const std::string& folder, std::vector<PackProblem>& problems);
  // The bank the game ships: the themes by tag, each answer with its Zipf value and its
  // lookalikes (PackChecker::Lookalikes of any part of speech), without the answers that are not
  // on the allow list or longer than a row may be (7 letters) and the clues that are an answer's clue in the pack (`pack`, the clue bank
  // of clues.tsv).
  static DailyBank Build(std::vector<DailyTheme> themes, const std::map<std::string, BankEntry>& pack,
                         const Zipf& zipf, const PackChecker::Inputs& inputs);
  // The rules on the theme files: every answer on the allow list, 3-8 letters, 2-3 clues of
  // different styles with one def and one harder; no clue holding its answer or a root of it,
  // another answer of its file, the theme's name, or the pack's clue of its answer; no flat or
  // "X, or Y" clue; no opening more than three times in a file; at least 20 answers of which 6
  // have 3-5 letters; no catch-all theme, no theme that is another's plural, and a season line on
  // a theme of a season or holiday; no answer that is a hidden word of the pack (`packHidden`),
  // whose reveal a daily row would spoil.
  static std::vector<PackFinding> CheckBank(const std::vector<DailyTheme>& themes,
                                            const std::map<std::string, BankEntry>& pack,
                                            const std::set<std::string>& packHidden,
                                            const PackChecker::Inputs& inputs);
  // Every day of [first, end): the rules within a puzzle (PackChecker::CheckPuzzle), no answer
  // again within DailyPuzzle::kNoRepeatDays (the days before `first` count), no whole puzzle
  // twice since DailyPuzzle::kFirstDay, a seasonal theme only in its season, and each week
  // scoring higher every day from Monday to Sunday.
  static std::vector<PackFinding> CheckDays(const DailyBank& bank, int64_t first, int64_t end,
                                            const PackChecker::Inputs& inputs, DailyFigures& figures);
};
