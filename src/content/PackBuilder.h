// Builds the shipped pack (assets/levels.json) and the tutorial's puzzle (assets/tutorial.json)
// from the authoring sources: each row's clue comes from the bank and its index is the first
// occurrence of the hidden word's letter in the answer, where letter jumps land. Puzzle n is
// named "<n>,<hidden>". Pure; the values returned are the caller's; any thread.
#pragma once
#include <optional>
#include <vector>

#include "content/ContentSources.h"

struct BuiltPack {
  LevelData pack;
  LevelConteiner tutorial;
};

class PackBuilder {
 public:
  // Empty, with problems filled, when the puzzles are not numbered 0, 1, 2... in order, a row's
  // answer is not in the bank or lacks its letter, or a puzzle has a row count other than its
  // hidden word's length.
  static std::optional<BuiltPack> Build(const ContentSources& sources, std::vector<PackProblem>& problems);
  // One puzzle named `name`, built the same way; a row whose answer is missing from the bank or
  // lacks its letter is left out and reported.
  static LevelConteiner Puzzle(const PuzzleSource& puzzle, const std::map<std::string, BankEntry>& bank,
                               const std::string& name, std::vector<PackProblem>& problems);
};
