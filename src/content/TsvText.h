// Small text helpers shared by the content readers (the clue bank, the puzzle list, the daily
// theme files, the thesaurus, the pack): splitting a tab-separated line, and the check that a
// word is all lower-case a-z. Pure functions; any thread.
#pragma once
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tsv {

// The fields of `s` between each `by`; a trailing separator gives a last empty field.
inline std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, by)) out.push_back(part);
  if (!s.empty() && s.back() == by) out.emplace_back();
  return out;
}

// Whether `s` is a non-empty run of the letters a to z.
inline bool LowerAz(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace tsv
