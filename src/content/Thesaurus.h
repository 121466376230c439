// Read-only view of the MyThes English thesaurus as Debian's mythes-en-us installs it
// (/usr/share/mythes/th_en_US_v2.dat): per word its meanings, each a part of speech and the words
// that can stand for it. Fuller than WordNet's first senses, so the synonym rule finds the
// same-length word a player would type (weary for tired). Loaded by the content tools; a value the
// caller owns; no engine; any thread after Load.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Thesaurus {
 public:
  static constexpr const char* kDefaultFile = "/usr/share/mythes/th_en_US_v2.dat";
  // Empty when the file cannot be read.
  static std::optional<Thesaurus> Load(const std::string& file = kDefaultFile);
  // Same as Load, from the file's text.
  static Thesaurus Parse(const std::string& text);

  // Lower-case a-z words a player may give for word's first `meanings` meanings of part of speech
  // pos ('n', 'v', 'a'; 0 for any): their synonyms and similar terms (tired: weary) and the kinds
  // of it (canoe: kayak); not the broader, related or opposite words, nor its sisters (the
  // thesaurus's sisters are mostly far-fetched: flock and bunch).
  std::set<std::string> Synonyms(const std::string& word, char pos = 0, size_t meanings = 3) const;

 private:
  struct Meaning {
    char pos;
    std::vector<std::string> words, broader;
  };
  std::map<std::string, std::vector<Meaning>> meanings_;
  // Per part of speech and broader word, the head words whose first meaning names it as broader.
  std::map<std::pair<char, std::string>, std::set<std::string>> kinds_;
};
