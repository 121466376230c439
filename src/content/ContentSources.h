// The authoring sources of the shipped puzzles: the clue bank (assets/content/clues.tsv, one line
// per answer) and the puzzle list (assets/content/puzzles.tsv, one line per puzzle). Both are
// UTF-8, tab-separated, with a header line; lines starting with # are notes. Parsing returns
// values the caller owns and reports every unreadable line; no engine; any thread.
//
// clues.tsv:   answer  size  style  tags  clue  review
//   size is the answer's scowl size; style is def, blank, trivia or misdirect; tags are the
//   category (noun, verb, adj) then theme tags; review is empty or "reviewed: <why>".
// puzzles.tsv: number  hidden  theme  rows
//   number 0 is the tutorial's puzzle, 1.. the pack; rows are answers from the bank, one per
//   letter of the hidden word.
#pragma once
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelPack.h"

struct BankEntry {
  std::string answer;
  int size = 0;  // 0 for a daily row, which the daily bank does not grade by scowl
  std::string style;
  std::vector<std::string> tags;  // category first
  std::string clue;
  std::string review;  // empty, or the reason after "reviewed: "
  int line = 0;
  bool Reviewed() const { return !review.empty(); }
  const std::string& Category() const;
};

struct PuzzleSource {
  int number = 0;
  std::string hidden, theme;
  std::vector<std::string> rows;
  int line = 0;
  int Level() const { return number < 1 ? -1 : (number - 1) / 5; }  // 0-based; the tutorial is -1
};

struct ContentSources {
  std::map<std::string, BankEntry> bank;
  std::vector<PuzzleSource> puzzles;  // in file order

  static const char* const kStyles[];
  std::set<std::string> HiddenWords() const;
  // A problem's puzzle is -1 with the line number in its message.
  static std::map<std::string, BankEntry> ParseBank(const std::string& text, std::vector<PackProblem>& problems);
  static std::vector<PuzzleSource> ParsePuzzles(const std::string& text, std::vector<PackProblem>& problems);
};
