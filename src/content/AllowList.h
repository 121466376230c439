// Makes the allow list of words a family puzzle may use (assets/content/allow.txt) from Debian's
// scowl and WordNet: lower-case words of scowl size 35 or below, in their base form, without
// abbreviations, Roman numerals or blocked words. A word with a WordNet sense whose gloss marks it
// offensive, vulgar, derogatory or a slur must carry a review decision (block or keep) before the
// list can be made. Also classifies any word the same way, for the generator's figures.
// Borrows the Scowl and WordNet it is given (they must outlive it); no engine; any thread.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/Scowl.h"
#include "content/WordNet.h"

class AllowList {
 public:
  static constexpr int kMaxSize = 35;

  // "word" lines; blank lines and lines starting with # are skipped.
  static std::set<std::string> ReadWords(const std::string& text);
  // "word<TAB>block|keep<TAB>why" lines; a line with another decision is reported in bad.
  static std::map<std::string, bool> ReadReview(const std::string& text, std::vector<std::string>& bad);
  // Whether a WordNet gloss marks its sense as a slur or as coarse.
  static bool MarkedOffensive(const std::string& gloss);

  AllowList(const Scowl& scowl, const WordNet& wordnet, std::set<std::string> blocked,
            std::map<std::string, bool> blockOfReview);

  // An inflection of a WordNet lemma ("dogs", "ran", "bigger", "abandoned") that is no verb, noun
  // or adverb in its own right ("building" is; a plural such as "pants" and a gerund of an act
  // such as "singing" are not), or a word WordNet lacks whose ending leaves a known word ("eking").
  bool IsInflection(const std::string& word) const;
  bool IsAbbreviation(const std::string& word) const;
  bool IsRomanNumeral(const std::string& word) const;
  // On the block list, or a reviewed offensive word decided "block".
  bool IsBlocked(const std::string& word) const;
  // Candidate words (size, letters) with an offensive sense and no review decision yet.
  std::vector<std::string> Unreviewed() const;
  // Candidates with an offensive sense, whether reviewed or not, with that sense's gloss.
  std::map<std::string, std::string> Flagged() const;
  // The list, sorted; meaningful once Unreviewed() is empty.
  std::vector<std::string> Words() const;

 private:
  bool Candidate(const std::string& word, int size) const;
  bool HasPlainStem(const std::string& word) const;
  const Scowl& scowl_;
  const WordNet& wordnet_;
  std::set<std::string> blocked_;
  std::map<std::string, bool> review_;
};
