// One generated row: the dictionary word drawn for a letter of a vertical word, and the position of
// that letter's first occurrence in it. A value record made by PuzzleGenerator.
#pragma once
#include <string>

struct WordWithIndex {
  std::string word;  // empty when no word held the letter
  int index = 0;     // 0 when no word was found
  WordWithIndex() = default;
  WordWithIndex(std::string _Word, int _Index) : word(std::move(_Word)), index(_Index) {}
};
