// puzzlemake: proposes rows for a hidden word from the clue bank, then from the allow list, that
// keep the pack's rules and the theme, ranked by commonness; words without a clue are marked so
// the author can write one into the bank. It never writes a clue.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "content/AllowList.h"
#include "content/ContentSources.h"
#include "engine/Storage.h"

namespace {

// Suggests answers for each letter of a hidden word and prints them with the letter's position.
// The bank and the allow list are filtered into two candidate groups, each sorted by commonness,
// and the rows then draw from the bank group before the other. Words already used in the puzzle
// list are removed first, and words shown for one row are not offered again in a later one.
// Allow-list words that were shown are listed once more at the end as needing a clue.
const char* kHelp =
    "usage: puzzlemake [--sources DIR] [--allow FILE] [--theme TAG] [--category NAME] [--top N] HIDDEN\n"
    "\n"
    "For each letter of HIDDEN, lists answers of 3 to 7 letters holding that letter, best first:\n"
    "bank entries (DIR/clues.tsv, default assets/content) tagged TAG, then allow-list words (FILE,\n"
    "default assets/content/allow.txt) in the WordNet category NAME: a lexicographer file such as\n"
    "noun.animal or noun.food, or a word whose noun senses the candidates must lie under, such as\n"
    "tree or vehicle. Without --category, allow-list words whose WordNet senses or glosses name TAG\n"
    "are offered. Answers already used in DIR/puzzles.tsv and hidden words are left out, and no\n"
    "answer is offered twice. Within each group the most common (smallest scowl size) come first.\n"
    "Lines marked \"needs a clue\" are not in the bank yet.\n"
    "\n"
    "--top N   how many answers to list per letter (default 8)\n"
    "--help    show this text\n";

struct Candidate {
  std::string word;
  int size = 99;
  bool inBank = false;
  std::string clue;
};

// Looks for the tag as a separate word, allowing a plural s. With the tag "cat", "a cat" and
// "cats" match, while "concat" fails on the letter before and "category" on the letter after. The
// search goes on after a failed place, so "concat cat" still matches.
bool Mentions(const std::string& gloss, const std::string& tag) {
  for (size_t at = gloss.find(tag); at != std::string::npos; at = gloss.find(tag, at + 1)) {
    bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(gloss[at - 1]));
    size_t end = at + tag.size();
    bool after = end >= gloss.size() || !std::isalpha(static_cast<unsigned char>(gloss[end])) || gloss[end] == 's';
    if (before && after) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string sources = "assets/content", allowFile = "assets/content/allow.txt", theme, category, hidden;
  int top = 8;
  try {
    CommandLine args(argc, argv);
    while (!args.Done()) {
      std::string a = args.Next();
      if (a == "--help") return std::fputs(kHelp, stdout), 0;
      if (a == "--sources") sources = args.Value(a);
      else if (a == "--allow") allowFile = args.Value(a);
      else if (a == "--theme") theme = args.Value(a);
      else if (a == "--category") category = args.Value(a);
      else if (a == "--top") top = static_cast<int>(args.Integer(a, 1, 1000));
      else if (a.rfind("--", 0) == 0) throw UsageError("unknown option " + a);
      else if (!hidden.empty()) throw UsageError("give one hidden word");
      else hidden = a;
    }
    if (hidden.empty()) throw UsageError("give the hidden word");
    if (theme.empty() && category.empty()) throw UsageError("give --theme or --category");
    // The words are compared letter by letter as they stand, so a capital or a space would simply
    // find no rows; it is refused here instead.
    if (!std::all_of(hidden.begin(), hidden.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      throw UsageError("the hidden word should be lower-case a-z");
  } catch (const UsageError& e) {
    return UsageFailure("puzzlemake", e.what());
  }

  engine::Storage storage(".");
  std::vector<PackProblem> problems;
  auto clues = storage.ReadAll(sources + "/clues.tsv");
  auto puzzles = storage.ReadAll(sources + "/puzzles.tsv");
  auto allowText = storage.ReadAll(allowFile);
  if (!clues || !puzzles || !allowText) return UsageFailure("puzzlemake", "cannot read the sources in " + sources + " or " + allowFile);
  auto bank = ContentSources::ParseBank(*clues, problems);
  auto list = ContentSources::ParsePuzzles(*puzzles, problems);
  // Parse problems are only shown, and the work goes on with the entries that could be read.
  for (auto& p : problems) std::fprintf(stderr, "puzzlemake: %s\n", p.ToString().c_str());
  auto allow = AllowList::ReadWords(*allowText);
  auto wordnet = WordNet::Load();
  auto scowl = Scowl::Load();
  if (!wordnet || !scowl) return std::fprintf(stderr, "puzzlemake: needs WordNet and scowl (apt-get install wordnet-base scowl)\n"), 1;

  // Holds rows and hidden words alike, plus the word asked for, so that it cannot be proposed as a
  // row of its own puzzle.
  std::set<std::string> used;
  for (auto& p : list) {
    used.insert(p.hidden);
    used.insert(p.rows.begin(), p.rows.end());
  }
  used.insert(hidden);

  // Senses a candidate must lie under, when the category is a word rather than a file name.
  std::vector<int> roots;
  // A dot marks a lexicographer file such as noun.food, which needs no roots because it is
  // compared by name below.
  if (!category.empty() && category.find('.') == std::string::npos)
    for (int id : wordnet->Senses(category))
      if (wordnet->Sense(id).pos == 'n') roots.push_back(id);
  // Only a word's two most frequent senses count: "world" has an animal sense nobody thinks of.
  auto inTheme = [&](const std::string& w) {
    const auto& senses = wordnet->Senses(w);
    for (size_t i = 0; i < senses.size() && i < 2; ++i) {
      int id = senses[i];
      const WordNetSense& s = wordnet->Sense(id);
      // A category replaces the theme test for allow-list words; the theme then only selects bank
      // entries.
      if (!category.empty()) {
        if (s.category == category) return true;
        // A sense equal to a root is passed over, so for the category "tree" neither "tree" nor a
        // synonym sharing that sense is accepted through it, only senses below it.
        for (int root : roots)
          if (id != root && wordnet->IsUnder(id, root)) return true;
      } else if (Mentions(s.gloss, theme) || std::find(s.words.begin(), s.words.end(), theme) != s.words.end()) {
        return true;
      }
    }
    return false;
  };

  std::vector<Candidate> bankOnes, allowOnes;
  // Without --theme this group stays empty, and the suggestions come from the allow list alone.
  for (auto& [w, e] : bank)
    if (!theme.empty() && std::find(e.tags.begin(), e.tags.end(), theme) != e.tags.end() && !used.count(w))
      bankOnes.push_back({w, e.size, true, e.clue});
  // Words in the bank are left out here even if their tags did not match, so "needs a clue" is
  // never printed for a word that has an entry.
  for (auto& w : allow)
    if (!used.count(w) && !bank.count(w) && w.size() >= 3 && w.size() <= 7 && inTheme(w))
      allowOnes.push_back({w, scowl->Size(w), false, ""});
  // Smaller size first, then shorter, then alphabetical: "elm" at size 10 comes before "cedar" at
  // 10, and "ash" at 20 comes last. Words are unique within a group, so there are no ties and the
  // order is the same on each run.
  auto byCommonness = [](const Candidate& a, const Candidate& b) {
    return a.size != b.size ? a.size < b.size : a.word.size() != b.word.size() ? a.word.size() < b.word.size() : a.word < b.word;
  };
  std::sort(bankOnes.begin(), bankOnes.end(), byCommonness);
  std::sort(allowOnes.begin(), allowOnes.end(), byCommonness);

  // Shared by the rows, so a word goes to the first letter it can serve. For "tea", "plate" shown
  // under 't' is not offered under 'e' or 'a', and a repeated letter gets the next candidates.
  std::set<std::string> offered;
  std::set<std::string> needClues;
  for (size_t r = 0; r < hidden.size(); ++r) {
    char letter = hidden[r];
    std::printf("row %zu, '%c':\n", r + 1, letter);
    int shown = 0;
    for (auto* group : {&bankOnes, &allowOnes})
      for (auto& c : *group) {
        // The count runs across both groups: with a limit of 8 and 5 bank words shown, 3 places
        // remain for the allow list. Once the limit is reached, the second group ends at its first
        // word.
        if (shown >= top) break;
        // The first occurrence counted from 0, the same rule the pack uses for a row's index.
        size_t at = c.word.find(letter);
        if (at == std::string::npos || offered.count(c.word)) continue;
        ++shown;
        offered.insert(c.word);
        std::printf("  %-8s size %-2d at %zu  %s\n", c.word.c_str(), c.size, at,
                    c.inBank ? c.clue.c_str() : "(needs a clue)");
        if (!c.inBank) needClues.insert(c.word);
      }
    if (!shown) std::printf("  (nothing in the theme holds '%c')\n", letter);
  }
  std::printf("\nneed a clue in the bank before use:");
  for (auto& w : needClues) std::printf(" %s", w.c_str());
  std::printf("\n");
  return 0;
}
