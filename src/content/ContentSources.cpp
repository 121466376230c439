/*
 * Turns the tab-separated texts of the clue bank and the puzzle list into records. Lines() walks a
 * text, deals with notes, header and field count, and hands usable rows to a callback; ParseBank
 * and ParsePuzzles supply that callback, which checks the fields and keeps the record if its row
 * added no problem. Problems are appended to the caller's vector and parsing goes on after them,
 * so one run reports on the whole text.
 */
#include "content/ContentSources.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "content/TsvText.h"

namespace {

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The whole of s must be a decimal integer: the end test rejects "35x", and overflow shows up in
// ec. A minus sign is accepted, so callers check the range themselves.
bool Number(const std::string& s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// Calls row(lineNumber, fields) for each data line after the header; header and width are checked.
template <class Row>
void Lines(const std::string& text, const std::string& header, size_t width, std::vector<PackProblem>& problems,
           const char* file, Row row) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool headerSeen = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!headerSeen) {
      // The first line that is neither blank nor a note counts as the header. A wrong one is
      // reported but still consumed, so the rows below it are checked too.
      headerSeen = true;
      if (line != header) problems.push_back({-1, -1, std::string(file) + " line " + std::to_string(number) + ": header should be \"" + header + "\"", ""});
      continue;
    }
    auto fields = tsv::Split(line, '\t');
    // Short rows are padded, so trailing empty columns may be left out: a bank row that stops
    // after its clue has 5 fields and gets an empty review.
    if (fields.size() < width) fields.resize(width);
    if (fields.size() != width) {
      problems.push_back({-1, -1, std::string(file) + " line " + std::to_string(number) + ": " +
                                      std::to_string(fields.size()) + " fields, not " + std::to_string(width), ""});
      continue;
    }
    row(number, fields);
  }
}

}  // namespace

const char* const ContentSources::kStyles[] = {"def", "blank", "trivia", "misdirect"};

const std::string& BankEntry::Category() const {
  // Static, so that the returned reference stays valid for an entry without tags.
  static const std::string none;
  return tags.empty() ? none : tags[0];
}

std::map<std::string, BankEntry> ContentSources::ParseBank(const std::string& text, std::vector<PackProblem>& problems) {
  std::map<std::string, BankEntry> bank;
  Lines(text, "answer\tsize\tstyle\ttags\tclue\treview", 6, problems, "clues.tsv", [&](int n, std::vector<std::string>& f) {
    auto bad = [&](const std::string& why) {
      problems.push_back({-1, -1, "clues.tsv line " + std::to_string(n) + " (" + f[0] + "): " + why, ""});
    };
    BankEntry e;
    e.answer = f[0];
    e.style = f[2];
    e.tags = Words(f[3]);
    e.clue = f[4];
    e.line = n;
    // Comparing against this count later tells whether this row added a problem, whatever the
    // vector held before.
    size_t before = problems.size();
    if (!tsv::LowerAz(e.answer)) bad("answer is not lower-case a-z");
    if (!Number(f[1], e.size) || e.size < 1) bad("size \"" + f[1] + "\" is not a scowl size");
    if (std::find_if(std::begin(kStyles), std::end(kStyles), [&](const char* s) { return e.style == s; }) == std::end(kStyles))
      bad("style \"" + e.style + "\" is not def, blank, trivia or misdirect");
    if (e.Category() != "noun" && e.Category() != "verb" && e.Category() != "adj")
      bad("tags should start with noun, verb or adj");
    if (e.clue.empty()) bad("clue is empty");
    if (e.style == "blank" && e.clue.find("___") == std::string::npos) bad("a blank clue needs ___");
    const std::string mark = "reviewed: ";
    if (!f[5].empty()) {
      // rfind at position 0 is a prefix test; the size test demands a reason after the mark.
      if (f[5].rfind(mark, 0) == 0 && f[5].size() > mark.size()) e.review = f[5].substr(mark.size());
      else bad("review should be empty or \"reviewed: <why>\"");
    }
    // The first accepted line for an answer wins. A rejected line is not in the bank, so a later
    // correct line for the same answer is no duplicate.
    if (bank.count(e.answer)) bad("answer is already in the bank at line " + std::to_string(bank[e.answer].line));
    else if (problems.size() == before) bank.emplace(e.answer, e);
  });
  return bank;
}

std::vector<PuzzleSource> ContentSources::ParsePuzzles(const std::string& text, std::vector<PackProblem>& problems) {
  std::vector<PuzzleSource> puzzles;
  Lines(text, "number\thidden\ttheme\trows", 4, problems, "puzzles.tsv", [&](int n, std::vector<std::string>& f) {
    PuzzleSource p;
    p.line = n;
    auto bad = [&](const std::string& why) {
      problems.push_back({-1, -1, "puzzles.tsv line " + std::to_string(n) + ": " + why, ""});
    };
    size_t before = problems.size();
    if (!Number(f[0], p.number) || p.number < 0) bad("number \"" + f[0] + "\" is not a whole number");
    p.hidden = f[1];
    p.theme = f[2];
    p.rows = Words(f[3]);
    if (!tsv::LowerAz(p.hidden)) bad("hidden word \"" + p.hidden + "\" is not lower-case a-z");
    if (p.theme.empty()) bad("puzzle has no theme");
    // p is moved from here, so it must stay the last use.
    if (problems.size() == before) puzzles.push_back(std::move(p));
  });
  return puzzles;
}

std::set<std::string> ContentSources::HiddenWords() const {
  std::set<std::string> words;
  for (auto& p : puzzles) words.insert(p.hidden);
  return words;
}
