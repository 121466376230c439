// Authoring component: for each vertical word, draws one dictionary word per letter (a word of an
// allowed length that holds the letter) and writes every puzzle to "Assets/Levels/Levels.csv",
// relative to the working folder, once when its scene starts. Not part of play: the game reads
// only the puzzle pack. Owned by its GameObject; GeneratePuzzle and SaveLevels may also be called
// directly on the main thread while an engine runs (they use its resources, random and log).
//
// CSV: per puzzle a head line "i,verticalWord" and one line "i,word,clue,index" per letter, no
// header, nothing quoted; "clue" is a literal placeholder.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/WordGameDict.h"
#include "content/WordWithIndex.h"
#include "engine/Component.h"

class PuzzleGenerator : public engine::Component {
 public:
  struct Lengths {
    int x = 3;  // shortest row
    int y = 5;  // longest row
  };

  Lengths puzzleSieze;
  std::optional<WordGameDict> dict;
  std::vector<WordWithIndex> puzzleWords;
  std::vector<std::string> verticalWords;

  // One row per letter of verticalWord without its spaces, in letter order. Logs, per letter, the
  // number of words of allowed length, then "<kept>  matching <letter>".
  std::vector<WordWithIndex> GeneratePuzzle(const std::string& verticalWord);
  // Generates every vertical word in order and replaces the CSV file (atomically).
  void SaveLevels();
  std::string getPath() const;

  void Start() override;

 private:
  // The dictionary is reloaded only when the resource's text changed (looked at once per
  // GeneratePuzzle, and once per SaveLevels), and the words of allowed length holding each letter
  // are listed once per dictionary and lengths: the same draws as reloading and filtering the
  // whole dictionary for every letter, without the cost.
  struct Candidate {
    const std::string* word;
    int first;  // position of the letter's first occurrence
  };
  void PrepareIndex();
  std::vector<WordWithIndex> Draw(const std::string& verticalWord);

  size_t inRange_ = 0;  // words of allowed length
  std::array<std::vector<Candidate>, 256> holding_;  // per character: the words of allowed length holding it
  Lengths indexedFor_;
  bool indexed_ = false;
};
