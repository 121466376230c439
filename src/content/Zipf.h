// Word frequencies for the difficulty of a row: the SUBTLEX-US Zipf value of each allow-list word
// (assets/content/zipf.tsv, rebuilt by tools/zipf), in hundredths so that every platform ranks
// alike. 7 is a word heard all the time, 3 a rare but everyday one. A value the caller owns.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/LevelPack.h"

class Zipf {
 public:
  // A word SUBTLEX never met: as rare as one heard once in its 51 million words.
  static constexpr int kUnheard = 129;
  static constexpr const char* kHeader = "word\tzipf";

  // "word<TAB>zipf" lines after the header; # lines are notes. Each bad line is a problem.
  static Zipf Parse(const std::string& text, std::vector<PackProblem>& problems);
  // The word's Zipf value x 100, or kUnheard.
  int Of(const std::string& word) const;
  bool Empty() const { return hundredths_.empty(); }

 private:
  std::map<std::string, int> hundredths_;
};
