/*
 * Parses thesaurus text into meanings per head word plus a reverse index from broader word to
 * narrower head words, and answers synonym queries from both. Parse files each meaning line under
 * the last head word line read, so line order matters. Synonyms joins the words listed in the
 * accepted meanings with the reverse index entries for the same part of speech.
 */
#include "content/Thesaurus.h"

#include <fstream>
#include <sstream>

#include "content/TsvText.h"

namespace {

// Any other tag, known or not, counts as 'r'.
char PosOf(const std::string& tag) {
  if (tag == "(noun)") return 'n';
  if (tag == "(verb)") return 'v';
  if (tag == "(adj)") return 'a';
  return 'r';
}

}  // namespace

std::optional<Thesaurus> Thesaurus::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

Thesaurus Thesaurus::Parse(const std::string& text) {
  Thesaurus t;
  std::istringstream in(text);
  std::string line;
  // Points into a map value, which stays put while other heads are added. Null means the meaning
  // lines that follow are skipped.
  std::vector<Meaning>* current = nullptr;
  std::string head;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line[0] != '(') {
      // "word|meanings": a new head word; phrases and capitalised names are not rows.
      head = line.substr(0, line.find('|'));
      // A head that appears twice gets its later meanings appended to the same list.
      current = tsv::LowerAz(head) ? &t.meanings_[head] : nullptr;
      continue;
    }
    if (!current) continue;
    std::istringstream fields(line);
    std::string field;
    std::getline(fields, field, '|');
    Meaning m{PosOf(field), {}, {}};
    while (std::getline(fields, field, '|')) {
      size_t note = field.find(" (");
      std::vector<std::string>* into = &m.words;
      // The note must be the whole rest of the field. Under head kayak, "canoe (generic term)"
      // puts canoe in broader, and kinds_ for noun canoe then gains kayak.
      if (note != std::string::npos) {
        if (field.compare(note, std::string::npos, " (generic term)") == 0) into = &m.broader;
        else if (field.compare(note, std::string::npos, " (similar term)") != 0) continue;  // related, opposite
        field.erase(note);
      }
      if (tsv::LowerAz(field)) into->push_back(field);
    }
    // Counted before m is added, so 0 means the head's first meaning of this part of speech; a
    // first verb counts even after several nouns. The index must be filled before m is moved away.
    size_t ofPos = 0;
    for (auto& other : *current) ofPos += other.pos == m.pos;
    if (ofPos == 0)
      for (auto& b : m.broader) t.kinds_[{m.pos, b}].insert(head);
    current->push_back(std::move(m));
  }
  return t;
}

std::set<std::string> Thesaurus::Synonyms(const std::string& word, char pos, size_t meanings) const {
  std::set<std::string> out;
  auto it = meanings_.find(word);
  if (it == meanings_.end()) return out;
  std::map<char, size_t> seen;
  for (auto& m : it->second) {
    // The limit runs per part of speech: with pos 0 and meanings 3, up to three nouns and three
    // verbs are used. Meanings of another pos don't use it up, as the test stops before the
    // increment.
    if ((pos && m.pos != pos) || seen[m.pos]++ >= meanings) continue;
    out.insert(m.words.begin(), m.words.end());
    if (auto kinds = kinds_.find({m.pos, word}); kinds != kinds_.end()) out.insert(kinds->second.begin(), kinds->second.end());
  }
  out.erase(word);
  return out;
}
