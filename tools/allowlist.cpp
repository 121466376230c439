// allowlist: makes assets/content/allow.txt from Debian's scowl and WordNet, lists the words whose
// WordNet senses need a review decision, and classifies the rows of generated puzzles.
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "content/AllowList.h"

namespace {

const char* kHelp =
    "usage: allowlist [--block FILE]... [--review FILE] [--out FILE]\n"
    "       allowlist [--block FILE]... [--review FILE] --flagged\n"
    "       allowlist [--block FILE]... [--review FILE] --measure CSV...\n"
    "\n"
    "Makes the allow list: the lower-case words of 3 or more letters of scowl size 35 or below\n"
    "(/usr/share/dict/scowl), minus inflected forms (by WordNet, /usr/share/wordnet: a word that is\n"
    "no lemma itself but an inflection of one), abbreviations, Roman numerals, the words of every\n"
    "--block file (one a line, # for notes) and the reviewed words decided \"block\". A word with a\n"
    "WordNet sense whose gloss marks it as a slur, offensive, vulgar, derogatory or obscene needs a\n"
    "line \"word<TAB>block|keep<TAB>why\" in the --review file; while any lacks one, nothing is\n"
    "written, those words are printed with their gloss, and the exit code is 1.\n"
    "\n"
    "--out FILE     where to write the list (default: standard output)\n"
    "--flagged      print every flagged word, its decision and its gloss, and exit\n"
    "--measure CSV  read puzzlegen files and print, over their rows, the share in\n"
    "               --small (default /usr/share/dict/american-english-small) and the counts of\n"
    "               inflected forms, abbreviations, Roman numerals and blocked words\n"
    "--help         show this text\n";

// An empty result means the file could not be opened. An empty file gives an empty string, so
// callers test the optional and not the text.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Rows of puzzlegen's CSV: lines "i,word,clue,index"; head lines "i,word" have no third field.
std::vector<std::string> Rows(const std::string& csv) {
  std::vector<std::string> rows;
  std::istringstream in(csv);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t a = line.find(',');
    // Without a first comma, b is npos as well, so the line is skipped below.
    size_t b = a == std::string::npos ? a : line.find(',', a + 1);
    // For "3,apple,a fruit,0" the commas are at 1 and 7, so five characters from position 2 are
    // taken: "apple". The head line "3,apple" has no second comma and gives no row.
    if (b != std::string::npos) rows.push_back(line.substr(a + 1, b - a - 1));
  }
  return rows;
}

// Prints each word that fails a check as it is met, then the totals. Words are counted per row: a
// repeated word counts each time, and one word can fall under several headings. An unreadable file
// ends the run with code 2 and no totals.
int Measure(const AllowList& list, const std::string& smallFile, const std::vector<std::string>& files) {
  auto smallText = ReadFile(smallFile);
  if (!smallText) return UsageFailure("allowlist", "cannot read " + smallFile);
  std::set<std::string> small = AllowList::ReadWords(*smallText);
  size_t rows = 0, inSmall = 0, inflected = 0, abbreviations = 0, numerals = 0, blocked = 0, empty = 0;
  for (auto& f : files) {
    auto text = ReadFile(f);
    if (!text) return UsageFailure("allowlist", "cannot read " + f);
    for (auto& w : Rows(*text)) {
      ++rows;
      // An empty word still counts as a row, and so lowers the percentage printed at the end.
      if (w.empty()) { ++empty; continue; }
      // A set holds a word at most once, so this adds 0 or 1.
      inSmall += small.count(w);
      auto note = [&](size_t& count, const char* what) {
        ++count;
        std::printf("  %s: %s\n", what, w.c_str());
      };
      if (list.IsInflection(w)) note(inflected, "inflected");
      if (list.IsAbbreviation(w)) note(abbreviations, "abbreviation");
      if (list.IsRomanNumeral(w)) note(numerals, "roman numeral");
      if (list.IsBlocked(w)) note(blocked, "blocked");
    }
  }
  // The share is taken over all rows, empty ones included: 3 of 4 rows prints 75.0 %. Without rows
  // it prints 0.0 instead of dividing by zero.
  std::printf("rows %zu (empty %zu)\nin %s: %zu (%.1f %%)\ninflected forms: %zu\nabbreviations: %zu\n"
              "roman numerals: %zu\nblocked words: %zu\n",
              rows, empty, smallFile.c_str(), inSmall, rows ? 100.0 * inSmall / rows : 0.0, inflected, abbreviations,
              numerals, blocked);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> blocks, measure;
  std::string review, out, small = "/usr/share/dict/american-english-small";
  bool flagged = false;
  // Problems with the arguments surface here as UsageError and end with code 2, before any word
  // data is loaded.
  try {
    CommandLine args(argc, argv);
    bool measuring = false;
    // --measure only switches a mode on: plain arguments after it are CSV files, and options are
    // still recognised between them. So "--measure a.csv --small s.txt b.csv" measures a.csv and
    // b.csv. A plain argument before --measure is an error.
    while (!args.Done()) {
      std::string a = args.Next();
      // Acts as soon as it is reached, so whatever follows it is not looked at.
      if (a == "--help") return std::fputs(kHelp, stdout), 0;
      // Each --block adds a file, while a repeated --review, --out or --small replaces the earlier
      // value.
      if (a == "--block") blocks.push_back(args.Value(a));
      else if (a == "--review") review = args.Value(a);
      else if (a == "--out") out = args.Value(a);
      else if (a == "--small") small = args.Value(a);
      else if (a == "--flagged") flagged = true;
      else if (a == "--measure") measuring = true;
      else if (a.rfind("--", 0) == 0) throw UsageError("unknown option " + a);
      else if (measuring) measure.push_back(a);
      else throw UsageError("unexpected argument " + a);
    }
    if (measuring && measure.empty()) throw UsageError("--measure needs at least one CSV file");
  } catch (const UsageError& e) {
    return UsageFailure("allowlist", e.what());
  }

  auto scowl = Scowl::Load();
  // The comma operator prints first and then yields 1 as the exit code. Missing data gives 1,
  // while wrong arguments and unreadable input files give 2.
  if (!scowl) return std::fprintf(stderr, "allowlist: no scowl lists in %s (apt-get install scowl)\n", Scowl::kDefaultFolder), 1;
  auto wordnet = WordNet::Load();
  if (!wordnet) return std::fprintf(stderr, "allowlist: no WordNet in %s (apt-get install wordnet-base)\n", WordNet::kDefaultFolder), 1;
  std::set<std::string> blocked;
  for (auto& b : blocks) {
    auto text = ReadFile(b);
    if (!text) return UsageFailure("allowlist", "cannot read " + b);
    auto words = AllowList::ReadWords(*text);
    // The words of all block files merge into one set, so a word listed in several files is held
    // once.
    blocked.insert(words.begin(), words.end());
  }
  // True means block and false means keep. A word that is not in the map has no decision yet,
  // which is a third state; without a --review file the map stays empty.
  std::map<std::string, bool> decisions;
  if (!review.empty()) {
    auto text = ReadFile(review);
    if (!text) return UsageFailure("allowlist", "cannot read " + review);
    std::vector<std::string> bad;
    decisions = AllowList::ReadReview(*text, bad);
    // All malformed lines are reported before the exit, so one run shows everything that has to be
    // corrected.
    for (auto& line : bad) std::fprintf(stderr, "allowlist: %s: not \"word<TAB>block|keep<TAB>why\": %s\n", review.c_str(), line.c_str());
    if (!bad.empty()) return 1;
  }
  AllowList list(*scowl, *wordnet, blocked, decisions);
  // This comes before the check for missing decisions, so measuring works with an unfinished
  // review file. It also takes precedence over --flagged when both are given.
  if (!measure.empty()) return Measure(list, small, measure);

  auto marked = list.Flagged();
  if (flagged) {
    for (auto& [word, gloss] : marked) {
      auto d = decisions.find(word);
      // Words without a decision are printed with "?", so this listing can be used to find what is
      // left to decide.
      std::printf("%s\t%s\t%s\n", word.c_str(), d == decisions.end() ? "?" : d->second ? "block" : "keep", gloss.c_str());
    }
    return 0;
  }
  // This has to stay ahead of opening the output file, because opening truncates it. A run that
  // stops here leaves the earlier list as it was.
  auto missing = list.Unreviewed();
  if (!missing.empty()) {
    for (auto& w : missing) std::printf("needs review: %s\t%s\n", w.c_str(), marked[w].c_str());
    return 1;
  }
  std::string text;
  auto words = list.Words();
  // Every word ends in a newline, the last one included.
  for (auto& w : words) text += w + "\n";
  if (out.empty()) return std::fputs(text.c_str(), stdout), 0;
  // Binary mode keeps the line ends as "\n" on every platform.
  std::ofstream file(out, std::ios::binary);
  if (!(file << text)) return std::fprintf(stderr, "allowlist: cannot write %s\n", out.c_str()), 1;
  // The report goes to stderr, as the error messages do; stdout is used for the list itself when
  // no --out is given.
  std::fprintf(stderr, "wrote %s: %zu words\n", out.c_str(), words.size());
  return 0;
}
