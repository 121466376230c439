// The commonness grades of Debian's scowl word lists (/usr/share/dict/scowl): size 10 holds the
// most common words, 35 the small dictionaries, 50 wamerican. Reads the English and American
// lists, their abbreviations and the Roman numerals. A value the caller owns; no engine.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

class Scowl {
 public:
  static constexpr const char* kDefaultFolder = "/usr/share/dict/scowl";
  // Sizes up to maxSize are read; empty when the folder holds no word list.
  static std::optional<Scowl> Load(const std::string& folder = kDefaultFolder, int maxSize = 50);

  // The smallest size whose list holds word (exact case), or 0 when none up to maxSize does.
  int Size(const std::string& word) const;
  // Lower-case a-z words of size <= maxSize, with their size.
  std::map<std::string, int> Words(int maxSize) const;
  bool IsAbbreviation(const std::string& word) const { return abbreviations_.count(word) > 0; }
  bool IsRomanNumeral(const std::string& word) const { return numerals_.count(word) > 0; }

 private:
  std::map<std::string, int> sizes_;
  std::set<std::string> abbreviations_, numerals_;
};
