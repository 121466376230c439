/*
 * Parses WordNet's plain-text database into senses_, where a sense's position in the vector is its
 * id, and answers lookups from memory afterwards. Load first reads the data files, turning byte
 * offsets into ids and linking hypernyms, then reads the index files, which need those ids to
 * attach senses to each lemma. A lookup goes from word through byWord_ to ids and from there to
 * senses_. Base forms come from two sources, the exception table and the suffix rules.
 */
#include "content/WordNet.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Lexicographer file names by number, as WordNet 3 numbers them.
const char* kCategories[] = {
    "adj.all", "adj.pert", "adv.all", "noun.Tops", "noun.act", "noun.animal", "noun.artifact", "noun.attribute",
    "noun.body", "noun.cognition", "noun.communication", "noun.event", "noun.feeling", "noun.food", "noun.group",
    "noun.location", "noun.motive", "noun.object", "noun.person", "noun.phenomenon", "noun.plant",
    "noun.possession", "noun.process", "noun.quantity", "noun.relation", "noun.shape", "noun.state",
    "noun.substance", "noun.time", "verb.body", "verb.change", "verb.cognition", "verb.communication",
    "verb.competition", "verb.consumption", "verb.contact", "verb.creation", "verb.emotion", "verb.motion",
    "verb.perception", "verb.possession", "verb.social", "verb.stative", "verb.weather", "adj.ppl"};

// Ties the suffix of a database file name to the letter its senses are filed under.
struct FileOfPos {
  const char* name;
  char pos;
};
const FileOfPos kFiles[] = {{"noun", 'n'}, {"verb", 'v'}, {"adj", 'a'}, {"adv", 'r'}};

// WordNet's detachment rules: inflected ending -> base ending, per part of speech.
struct Rule {
  char pos;
  const char* from;
  const char* to;
};
// An ending may appear several times with different replacements, and BaseForms tries each one:
// "hoping" gives the verb candidates "hope" and "hop". Row order does not matter, since the
// results go into a set.
const Rule kRules[] = {{'n', "s", ""},     {'n', "ses", "s"},   {'n', "xes", "x"},   {'n', "zes", "z"},
                       {'n', "ches", "ch"}, {'n', "shes", "sh"}, {'n', "men", "man"}, {'n', "ies", "y"},
                       {'v', "s", ""},     {'v', "ies", "y"},   {'v', "es", "e"},    {'v', "es", ""},
                       {'v', "ed", "e"},   {'v', "ed", ""},     {'v', "ing", "e"},   {'v', "ing", ""},
                       {'a', "er", ""},    {'a', "est", ""},    {'a', "er", "e"},    {'a', "est", "e"}};

// Folds satellite adjectives into plain ones, so that later comparisons need a single letter for
// adjectives.
char Pos(char type) { return type == 's' ? 'a' : type; }

// Data files keep capitals, while lookups use lower case; without this folding, Synonyms could
// return the queried word itself in another case.
std::string Lemma(std::string w) {
  // Adjectives carry a position marker: "galore(ip)".
  if (size_t p = w.find('('); p != std::string::npos) w.erase(p);
  std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return w;
}

}  // namespace

std::optional<WordNet> WordNet::Load(const std::string& folder) {
  WordNet wn;
  std::filesystem::path dir(folder);
  // An offset is a byte position within one data file, so the same number can occur in two files;
  // hence one map per part of speech.
  std::map<char, std::map<long, int>> idsOfPos;
  for (auto& f : kFiles) {
    std::ifstream in(dir / ("data." + std::string(f.name)));
    if (!in) return std::nullopt;
    std::map<long, int>& idOfOffset = idsOfPos[f.pos];
    // A hypernym may stand further down the file than the sense that points to it, so links are
    // resolved after the last line is read.
    std::vector<std::pair<int, std::vector<long>>> pending;  // hypernym offsets, same file
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == ' ') continue;  // the licence header
      // The bar separates the fields from the gloss. Without one, substr(0, npos) takes the whole
      // line and the gloss stays empty.
      size_t bar = line.find(" | ");
      std::istringstream fields(line.substr(0, bar));
      long offset = 0;
      int lexFile = 0;
      std::string type, countHex;
      fields >> offset >> lexFile >> type >> countHex;
      WordNetSense s;
      s.pos = Pos(type[0]);
      s.category = lexFile >= 0 && lexFile < static_cast<int>(std::size(kCategories)) ? kCategories[lexFile] : "";
      // The word count is hexadecimal, so "0a" means 10 words; the pointer count further on is
      // decimal. Mixing them up would shift every field that follows.
      int count = std::stoi(countHex, nullptr, 16);
      for (int i = 0; i < count; ++i) {
        std::string w, lexId;
        fields >> w >> lexId;
        s.words.push_back(Lemma(w));
      }
      int pointers = 0;
      fields >> pointers;
      std::vector<long> up;
      for (int i = 0; i < pointers; ++i) {
        std::string symbol, pos, where;
        long target = 0;
        fields >> symbol >> target >> pos >> where;
        // Accepts both the class and the instance form of hypernym. The target's part of speech
        // must match, because offsets are looked up in this file's map alone.
        if ((symbol == "@" || symbol == "@i") && Pos(pos[0]) == s.pos) up.push_back(target);
      }
      if (bar != std::string::npos) {
        s.gloss = line.substr(bar + 3);
        while (!s.gloss.empty() && s.gloss.back() == ' ') s.gloss.pop_back();
      }
      // Taken before the push_back below, so it equals the position the sense is about to get.
      int id = static_cast<int>(wn.senses_.size());
      idOfOffset[offset] = id;
      pending.emplace_back(id, std::move(up));
      wn.senses_.push_back(std::move(s));
    }
    for (auto& [id, up] : pending)
      for (long o : up)
        if (auto it = idOfOffset.find(o); it != idOfOffset.end()) wn.senses_[id].hypernyms.push_back(it->second);

    // If there is no exception file the loop ends at once, and this part of speech relies on the
    // suffix rules alone.
    std::ifstream exc(dir / (std::string(f.name) + ".exc"));
    while (std::getline(exc, line)) {
      std::istringstream words(line);
      std::string form, base;
      words >> form;
      while (words >> base) wn.exceptions_[form].insert(base);
    }
  }
  // The index files list each lemma's senses most frequent first.
  for (auto& f : kFiles) {
    std::ifstream in(dir / ("index." + std::string(f.name)));
    const std::map<long, int>& idOfOffset = idsOfPos[f.pos];
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == ' ') continue;
      std::istringstream fields(line);
      std::string lemma, pos;
      int synsets = 0, pointers = 0;
      fields >> lemma >> pos >> synsets >> pointers;
      std::string skip;
      // With 3 pointer symbols this skips 5 fields, leaving the stream at the first offset.
      for (int i = 0; i < pointers + 2; ++i) fields >> skip;  // pointer symbols, sense and tagged counts
      // Creates the entry even if no offset resolves. A lemma found in several files gets its ids
      // appended in kFiles order: noun, verb, adjective, adverb.
      auto& list = wn.byWord_[lemma];
      for (int i = 0; i < synsets; ++i) {
        long offset = 0;
        fields >> offset;
        if (auto it = idOfOffset.find(offset); it != idOfOffset.end()) list.push_back(it->second);
      }
    }
  }
  return wn;
}

bool WordNet::IsLemma(const std::string& word) const { return byWord_.count(word) > 0; }

bool WordNet::IsLemma(const std::string& word, char pos) const {
  for (int id : Senses(word))
    if (senses_[id].pos == pos) return true;
  return false;
}

// Unknown words share one static empty list, so a reference can be returned in both cases.
const std::vector<int>& WordNet::Senses(const std::string& word) const {
  static const std::vector<int> none;
  auto it = byWord_.find(word);
  return it == byWord_.end() ? none : it->second;
}

std::set<std::string> WordNet::BaseForms(const std::string& word) const {
  std::set<std::string> out;
  if (auto it = exceptions_.find(word); it != exceptions_.end())
    for (auto& base : it->second)
      if (base != word) out.insert(base);
  for (auto& r : kRules) {
    std::string from = r.from, to = r.to;
    // At least one letter must remain before the ending, so the word "s" is never cut down to
    // nothing.
    if (word.size() <= from.size() || word.compare(word.size() - from.size(), from.size(), from) != 0) continue;
    std::string base = word.substr(0, word.size() - from.size()) + to;
    // "boxes" yields "boxe" by the "s" rule and "box" by "xes"; a candidate stays only if it is a
    // lemma of the rule's own part of speech. Bases from the exception lists skip this check.
    if (base != word && IsLemma(base, r.pos)) out.insert(base);
  }
  return out;
}

std::set<std::string> WordNet::Synonyms(const std::string& word, char pos, size_t senses) const {
  std::set<std::string> out;
  size_t seen = 0;
  // The counter moves only for senses that pass the part of speech test, so asking for one verb
  // sense is not used up by the noun senses listed earlier.
  for (int id : Senses(word))
    if ((pos == 0 || senses_[id].pos == pos) && seen++ < senses)
      for (auto& w : senses_[id].words)
        if (w != word) out.insert(w);
  return out;
}

// Walks upwards from id with an explicit stack. A sense can have several hypernyms that meet again
// higher up; the seen set expands each sense once and also ends the walk if links form a loop.
bool WordNet::IsUnder(int id, int ancestor) const {
  std::vector<int> todo{id};
  std::set<int> seen;
  while (!todo.empty()) {
    int at = todo.back();
    todo.pop_back();
    if (at == ancestor) return true;
    if (!seen.insert(at).second) continue;
    for (int up : senses_[at].hypernyms) todo.push_back(up);
  }
  return false;
}
