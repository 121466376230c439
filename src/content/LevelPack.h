// The puzzle pack format: reads and writes the game's puzzle list (assets/levels.json) and the
// tutorial's single puzzle (assets/tutorial.json), and checks the rules authored content keeps.
// Everything returned is a value owned by the caller; nothing is kept here. Pure functions with no
// engine state, callable from the game (scene set-up), the tools and tests alike.
//
// Pack text: {"levelContainers":[{"name":"1,spin","verticalWord":"spin",
//   "crossWords":[{"word":"sun","clue":"...","index":0},...]},...]}, keys in that order.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/LevelData.h"

// One thing wrong with a pack. puzzle is the puzzle number (position + 1; the tutorial is 0; -1
// for the pack as a whole); row is the 0-based row, -1 for the puzzle itself; name is the
// puzzle's name when it has one.
struct PackProblem {
  int puzzle = -1;
  int row = -1;
  std::string message;
  std::string name;
  // "puzzle 3 (3,swan), row 2: message", rows counted from 1 as a reader counts them.
  std::string ToString() const;
};

class LevelPack {
 public:
  // Parses a pack's JSON text; on any problem (shape or Check) returns empty and fills problems.
  static std::optional<LevelData> Parse(const std::string& text, std::vector<PackProblem>& problems);
  // One puzzle object (same shape as an entry of levelContainers), for the tutorial's puzzle.
  static std::optional<LevelConteiner> ParsePuzzle(const std::string& text, std::vector<PackProblem>& problems);
  // Reads the shape only, so that a checker can report every rule broken, not just the first
  // kind; returns empty and fills problems when the text is not a pack.
  static std::optional<LevelData> Read(const std::string& text, std::vector<PackProblem>& problems);
  // The number of entries in levelContainers, found without building them (a start that shows
  // only the tutorial needs no more); equals Parse's count for any pack Parse takes.
  static size_t CountPuzzles(const std::string& text);

  // The rules the game relies on: at least one row; one row per letter of verticalWord;
  // 0 <= index < word length; row r's letter at index equals letter r of verticalWord; name holds
  // a comma; words and verticalWord are lower-case a-z only (clues may be any text).
  static std::vector<PackProblem> Check(const LevelConteiner& level, int puzzle);
  static std::vector<PackProblem> Check(const LevelData& data);
  // The authoring rules on top: rows 3 to 7 letters; vertical word 4 to 8 letters; index at the
  // letter's first occurrence (where letter jumps land); clue non-empty, at most 60 characters,
  // not containing its answer (case-insensitive); no answer twice within a puzzle; name is
  // "<number>,<verticalWord>" with number = position + 1.
  static std::vector<PackProblem> CheckAuthoring(const LevelData& data);
  // The longest clue the board's clue bar holds, in characters as a reader sees them (UTF-8
  // continuation bytes do not count); the daily bank's clues keep the same limit.
  static constexpr size_t kLongestClue = 60;
  static size_t ClueLength(const std::string& clue);

  // One puzzle per line group and one row per line, so that a pack diffs well under review.
  static std::string ToJson(const LevelData& data);
  // One puzzle object laid out the same way (the tutorial's file).
  static std::string ToJson(const LevelConteiner& level);
};
