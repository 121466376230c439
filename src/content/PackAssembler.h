// Turns the generator's CSV (Assets/Levels/Levels.csv) and a clue file into a puzzle pack, the
// way packtool does. Pure functions: the LevelData returned is the caller's; callable anywhere.
//
// CSV: a head line "i,verticalWord" starts puzzle i (0-based, in order); each row line
// "i,word,clue,index" adds a row. The clue column is either the generator's placeholder "clue",
// looked up in the clue file by answer, or a clue written into the CSV by hand (commas allowed).
// The pack names puzzle i "<i+1>,<verticalWord>", with the vertical word lower-cased and its
// spaces removed.
//
// Clue file: one "answer = clue" a line; blank lines and lines starting with # are skipped; a
// later line for the same answer replaces an earlier one.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelPack.h"

class PackAssembler {
 public:
  static std::map<std::string, std::string> ParseClues(const std::string& text, std::vector<PackProblem>& problems);
  // Empty, with problems filled, when a line cannot be read, a row has no word or no clue, or the
  // result breaks LevelPack::Check or LevelPack::CheckAuthoring.
  static std::optional<LevelData> Assemble(const std::string& csv, const std::map<std::string, std::string>& clues,
                                           std::vector<PackProblem>& problems);
};
