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
  if (wordnet_.BaseForms(word).empty()) return false;
  // A noun, verb or adverb in its own right ("building") is a base word. WordNet also lists many
  // participles as adjectives ("abandoned", "abiding"); those stay inflections.
  auto endsWith = [&](const char* end) {
    std::string e = end;
    return word.size() > e.size() && word.compare(word.size() - e.size(), e.size(), e) == 0;
  };
  if (wordnet_.IsLemma(word, 'v') || wordnet_.IsLemma(word, 'r')) return false;
  // A plural that WordNet keeps as a noun of its own ("stripes", "pants") is still a plural row.
  if (wordnet_.IsLemma(word, 'n')) {
    // So is a gerund whose commonest sense is the act itself ("singing"; "building" is a thing).
    if (endsWith("ing")) return wordnet_.Sense(wordnet_.Senses(word)[0]).category == "noun.act";
    if (!endsWith("s") || endsWith("ss")) return false;
    for (auto& base : wordnet_.BaseForms(word))
      if (wordnet_.IsLemma(base, 'n') && base.size() < word.size()) return true;
    return false;
  }
  if (!wordnet_.IsLemma(word, 'a') || endsWith("ed") || endsWith("ing")) return true;
  // WordNet keeps a few comparatives as adjectives of their own ("bigger").
  if (endsWith("er") || endsWith("est"))
    for (auto& base : wordnet_.BaseForms(word))
      if (wordnet_.IsLemma(base, 'a')) return true;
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
