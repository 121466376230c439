// One row of a puzzle: the answer, its clue, and the position of the letter that lies in the
// puzzle's vertical word. A value record.
#pragma once
#include <string>

struct CrossWord {
  std::string word;
  std::string clue;
  int index = 0;
  CrossWord() = default;
  CrossWord(std::string w, std::string c, int i) : word(std::move(w)), clue(std::move(c)), index(i) {}
};
