#include "content/AllowList.h"

#include <regex>
#include <sstream>

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::set<std::string> AllowList::ReadWords(const std::string& text) {
  std::set<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') out.insert(line);
  }
  return out;
}

std::map<std::string, bool> AllowList::ReadReview(const std::string& text, std::vector<std::string>& bad) {
  std::map<std::string, bool> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string word, decision;
    std::getline(fields, word, '\t');
    std::getline(fields, decision, '\t');
    if (decision == "block" || decision == "keep") out[word] = decision == "block";
    else bad.push_back(line);
  }
  return out;
}

bool AllowList::MarkedOffensive(const std::string& gloss) {
  static const std::regex marks(
      "ethnic slur|\\bslur\\b|offensive|vulgar|derogatory|obscene|disparaging|sexual intercourse|genitals|"
      "genitalia|\\bpenis\\b|vagina|prostitute",
      std::regex::icase);
  return std::regex_search(gloss, marks);
}

AllowList::AllowList(const Scowl& scowl, const WordNet& wordnet, std::set<std::string> blocked,
                     std::map<std::string, bool> blockOfReview)
    : scowl_(scowl), wordnet_(wordnet), blocked_(std::move(blocked)), review_(std::move(blockOfReview)) {}

bool AllowList::IsInflection(const std::string& word) const {
  auto endsWith = [&](const char* end) {
    std::string e = end;
    return word.size() > e.size() && word.compare(word.size() - e.size(), e.size(), e) == 0;
  };
  auto bases = wordnet_.BaseForms(word);
  if (!wordnet_.IsLemma(word)) return !bases.empty() || HasPlainStem(word);
  if (bases.empty()) return false;
  bool plural = endsWith("s") && !endsWith("ss");
  // A verb in its own right ("found") is a base word; so is an adverb, unless it is a plural
  // ("heaps").
  if (wordnet_.IsLemma(word, 'v')) return false;
  if (wordnet_.IsLemma(word, 'r') && !plural) return false;
  if (wordnet_.IsLemma(word, 'n')) {
    // A plural that WordNet keeps as a noun of its own ("stripes", "pants") is still the plural of
    // a noun; one that only looks like a verb form is a word ("thanks", "clothes").
    if (plural) {
      for (auto& base : bases)
        if (wordnet_.IsLemma(base, 'n')) return true;
      return false;
    }
    // A gerund whose commonest sense is the act itself is a verb form ("singing"; "building" is a
    // thing).
    return endsWith("ing") && wordnet_.Sense(wordnet_.Senses(word)[0]).category == "noun.act";
  }
  // WordNet lists many participles as adjectives ("abandoned", "abiding"), and a few comparatives
  // ("bigger"); those stay inflections.
  if (plural || endsWith("ed") || endsWith("ing")) return true;
  if (endsWith("er") || endsWith("est"))
    for (auto& base : bases)
      if (wordnet_.IsLemma(base, 'a')) return true;
  return false;
}

bool AllowList::HasPlainStem(const std::string& word) const {
  // WordNet does not know every inflection ("eking", "oared"): an ending that leaves a word of
  // three letters or more that scowl or WordNet knows marks one.
  static const std::pair<const char*, const char*> kEndings[] = {
      {"s", ""}, {"es", ""}, {"ies", "y"}, {"ed", ""}, {"ed", "e"}, {"d", ""}, {"ied", "y"}, {"ing", ""},
      {"ing", "e"}, {"er", ""}, {"er", "e"}, {"est", ""}, {"est", "e"}, {"ier", "y"}, {"iest", "y"}};
  for (auto& [from, to] : kEndings) {
    std::string f = from;
    if (word.size() <= f.size() || word.compare(word.size() - f.size(), f.size(), f) != 0) continue;
    std::string stem = word.substr(0, word.size() - f.size());
    std::string candidates[] = {stem + to, stem.size() >= 2 && stem.back() == stem[stem.size() - 2] ? stem.substr(0, stem.size() - 1) : ""};
    for (auto& c : candidates)
      if (c.size() >= 3 && (scowl_.Size(c) > 0 || wordnet_.IsLemma(c))) return true;
  }
  return false;
}

bool AllowList::IsAbbreviation(const std::string& word) const {
  return scowl_.IsAbbreviation(word) || scowl_.IsAbbreviation(Lower(word));
}

bool AllowList::IsRomanNumeral(const std::string& word) const {
  // A well-formed numeral that is no word in its own right ("mix" and "civil" stay).
  static const std::regex numeral("m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})");
  if (scowl_.IsRomanNumeral(word)) return true;
  return !word.empty() && std::regex_match(word, numeral) && !wordnet_.IsLemma(word);
}

bool AllowList::IsBlocked(const std::string& word) const {
  auto it = review_.find(word);
  return blocked_.count(word) > 0 || (it != review_.end() && it->second);
}

bool AllowList::Candidate(const std::string& word, int size) const {
  return size > 0 && size <= kMaxSize && word.size() >= 3;
}

std::map<std::string, std::string> AllowList::Flagged() const {
  std::map<std::string, std::string> out;
  for (auto& [word, size] : scowl_.Words(kMaxSize)) {
    if (!Candidate(word, size) || blocked_.count(word)) continue;
    for (int id : wordnet_.Senses(word))
      if (MarkedOffensive(wordnet_.Sense(id).gloss)) {
        out.emplace(word, wordnet_.Sense(id).gloss);
        break;
      }
  }
  return out;
}

std::vector<std::string> AllowList::Unreviewed() const {
  std::vector<std::string> out;
  for (auto& [word, gloss] : Flagged())
    if (!review_.count(word)) out.push_back(word);
  return out;
}

std::vector<std::string> AllowList::Words() const {
  std::vector<std::string> out;
  for (auto& [word, size] : scowl_.Words(kMaxSize))
    if (Candidate(word, size) && !IsInflection(word) && !IsAbbreviation(word) && !IsRomanNumeral(word) &&
        !IsBlocked(word))
      out.push_back(word);
  return out;
}
