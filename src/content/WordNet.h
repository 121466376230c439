// Read-only view of Princeton WordNet as Debian's wordnet-base installs it (/usr/share/wordnet):
// senses with their lexicographer category and gloss, synonyms, hypernyms and the irregular
// inflections. Loaded once by the authoring tools and the content checks; a value the caller owns.
// Lookups take lower-case words with spaces as underscores. No engine; any thread after Load.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct WordNetSense {
  char pos = 'n';             // n, v, a (adjective, satellites included) or r (adverb)
  std::string category;       // lexicographer file, e.g. "noun.animal"
  std::vector<std::string> words;
  std::vector<int> hypernyms;  // sense ids
  std::string gloss;
};

class WordNet {
 public:
  static constexpr const char* kDefaultFolder = "/usr/share/wordnet";
  // Empty when the folder does not hold the data files.
  static std::optional<WordNet> Load(const std::string& folder = kDefaultFolder);

  // Whether word is a dictionary form (a lemma) of any part of speech, or of pos ('n','v','a','r').
  bool IsLemma(const std::string& word) const;
  bool IsLemma(const std::string& word, char pos) const;
  // Sense ids of word, most frequent first within each part of speech.
  const std::vector<int>& Senses(const std::string& word) const;
  const WordNetSense& Sense(int id) const { return senses_[id]; }
  // The lemmas an inflected form can come from by WordNet's exception lists and suffix rules,
  // e.g. "geese" -> goose, "boxes" -> box, "ran" -> run. Empty for a word with no such base.
  std::set<std::string> BaseForms(const std::string& word) const;
  // Words sharing one of word's first `senses` senses of part of speech pos (0 for any), word
  // itself excluded.
  std::set<std::string> Synonyms(const std::string& word, char pos = 0, size_t senses = SIZE_MAX) const;
  // Whether sense id lies under the sense ancestor through hypernym links (itself included).
  bool IsUnder(int id, int ancestor) const;
  size_t SenseCount() const { return senses_.size(); }

 private:
  std::vector<WordNetSense> senses_;
  std::map<std::string, std::vector<int>> byWord_;
  std::map<std::string, std::set<std::string>> exceptions_;  // inflected form -> bases
};
