// The daily puzzles' clue bank. Its sources are one file per theme, assets/content/daily/
// <tag>.tsv: "# " the theme in a sentence, an optional "# season: MM-DD..MM-DD" line (northern
// hemisphere, inclusive, may wrap the year end), the header "answer<TAB>style<TAB>clue", then
// 2 or 3 lines per answer at different styles. The game reads the bank as one compact file that
// packtool builds from those sources (assets/daily.tsv, ToText): each answer line carries the
// answer's Zipf value and the same-length synonyms its clues may also fit, which the game cannot
// work out without the tools' word lists.
//
// Parsing reports every unreadable line and returns values the caller owns; no engine; any thread.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelPack.h"

struct DailyClue {
  std::string style;  // def, blank, trivia or misdirect
  std::string text;
  int line = 0;
};

struct DailyAnswer {
  std::string answer;
  std::vector<DailyClue> clues;  // file order
  int zipf = 0;                  // x 100
  std::vector<std::string> lookalikes;
  int line = 0;
};

struct DailyTheme {
  std::string tag, about;
  int seasonFrom = 0, seasonTo = 0;  // month x 100 + day; 0 for a theme of all the year
  std::vector<DailyAnswer> answers;  // file order

  bool Seasonal() const { return seasonFrom != 0; }
  // Whether the day of the year (month x 100 + day) lies in the season; always for a theme of the
  // whole year.
  bool InSeason(int monthDay) const;
};

struct DailyBank {
  std::vector<DailyTheme> themes;  // by tag

  static constexpr const char* kSourceHeader = "answer\tstyle\tclue";
  static constexpr const char* kShippedHeader = "wordspine daily bank 1";

  // The day (month x 100 + day) in `year` of the holiday a theme is named for, or 0: christmas,
  // halloween, valentines, new-year, fourth-of-july, thanksgiving (the fourth Thursday of
  // November) and easter (Western).
  static int Holiday(const std::string& tag, int year);
  // One theme file's text; the tag is the file's name without ".tsv". Problems name the file.
  static DailyTheme ParseTheme(const std::string& tag, const std::string& text, std::vector<PackProblem>& problems);
  // The compact shipped text, and back.
  static std::string ToText(const DailyBank& bank);
  static std::optional<DailyBank> FromText(const std::string& text, std::vector<PackProblem>& problems);
};
