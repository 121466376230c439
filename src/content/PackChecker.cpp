/*
 * Checks word puzzles and their clues against the editorial rules and scores how hard they are.
 * Check takes structural problems from the builder and LevelPack first, then sends the puzzles in
 * list order through CheckRows, and last compares the scores from Figures across puzzles and
 * levels. CheckPuzzle runs the same row rules on a single puzzle. CheckRows fills a Seen record as
 * it goes, so a repeat is reported on the later use, and the hidden words must be in that record
 * before the first call. Clues are compared as lower-case letter words, so only answers spelt in
 * lower case can match them.
 */
#include "content/PackChecker.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string_view>

#include "content/PackBuilder.h"

namespace {

// Lower-case a-z words of a text; anything else separates them.
std::vector<std::string> LetterWords(const std::string& text) {
  // An apostrophe or hyphen ends a word as well: "Dog's bed" gives "dog", "s" and "bed". Digits
  // and the "___" of a blank yield no word, so a clue made only of those gives an empty list.
  std::vector<std::string> out;
  std::string w;
  for (char c : text) {
    // tolower is undefined for a negative char, which a byte above 127 can be, so the value goes
    // through unsigned char first.
    char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (l >= 'a' && l <= 'z') w += l;
    else if (!w.empty()) out.push_back(std::move(w)), w.clear();
  }
  // The last word has no separator after it and would be lost without this.
  if (!w.empty()) out.push_back(w);
  return out;
}

// Words too plain to count as sharing a root with an answer.
bool Plain(const std::string& w) {
  // Built on the first call and only read afterwards, so concurrent calls can share it.
  static const std::set<std::string> plain = {"the", "and", "for", "you", "your", "its", "are", "was", "one", "can",
                                              "has", "have", "not", "but", "with", "that", "this", "from", "who",
                                              "what", "out", "off", "all", "any", "our", "her", "his", "she", "him"};
  return plain.count(w) > 0;
}

bool StartsWith(const std::string& s, const std::string& p) { return s.size() >= p.size() && s.compare(0, p.size(), p) == 0; }
// The size test must come first: for a suffix longer than the word the unsigned subtraction would
// wrap round.
bool EndsWith(const std::string& s, const std::string& p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// A clue word that shares a root with the answer: a common run of 4+ letters, or a clue word of
// 3+ letters that the answer starts or ends with (teapot / pot, walnut / nut).
std::string StemIn(const std::string& answer, const std::vector<std::string>& clueWords) {
  // Clue words are tried in clue order and the first match is returned. For "teapot" the runs
  // tried are "teap", "eapo" and "apot", so "teapots" matches by a run, while "pot" is too short
  // for one and is left to the test after the loop.
  for (auto& w : clueWords) {
    if (answer.size() >= 4)
      for (size_t i = 0; i + 4 <= answer.size(); ++i)
        if (w.find(answer.substr(i, 4)) != std::string::npos) return w;
    // Plain keeps small words out of this test: "can" in a clue is not held against "canoe",
    // though the answer starts with it.
    if (w.size() >= 3 && w != answer && !Plain(w) && (StartsWith(answer, w) || EndsWith(answer, w))) return w;
  }
  // An empty string means that no clue word matched; callers test for it with empty().
  return "";
}

// The clue word names a sibling: the word itself, its plural, or a longer word built on it.
bool NamesWord(const std::string& w, const std::string& sibling) {
  // Only the start counts, so the tail after the sibling decides. For "bee", "bees" names it but
  // "beetle" does not, as three letters begin too many unrelated words; from four letters on any
  // tail will do, so "starry" names "star".
  if (!StartsWith(w, sibling)) return false;
  std::string_view rest(w.data() + sibling.size(), w.size() - sibling.size());
  return rest.empty() || rest == "s" || rest == "es" || sibling.size() >= 4;
}

bool NamesIn(const std::vector<std::string>& clueWords, const std::string& sibling) {
  return std::any_of(clueWords.begin(), clueWords.end(), [&](const std::string& w) { return NamesWord(w, sibling); });
}

// A clue points at one of its answer's common meanings; WordNet's rarer senses ("plate" as a
// fish's scale) only bring noise.
constexpr size_t kSynonymSenses = 3;

// The index is shared by the points table in StylePoints and the per-level counts in Figures, so
// the two must keep one order. A style not listed here, the empty one included, counts as 0.
int StyleIndex(const std::string& s) { return s == "blank" ? 1 : s == "trivia" ? 2 : s == "misdirect" ? 3 : 0; }

// The search starts at the second tag, so a theme that matches only the first one does not count.
// The conditional offset keeps an entry without tags from stepping past the end.
bool Themed(const PuzzleSource& p, const BankEntry& e) {
  return std::find(e.tags.begin() + (e.tags.empty() ? 0 : 1), e.tags.end(), p.theme) != e.tags.end();
}

std::string Join(const std::vector<int>& numbers) {
  std::string out;
  for (int n : numbers) out += (out.empty() ? "" : ", ") + std::to_string(n);
  return out;
}

}  // namespace

std::string PackChecker::Template(const std::string& clue) { return Template(LetterWords(clue)); }

// A one-word clue is its own opening, and a clue without letter words has the empty opening.
std::string PackChecker::Template(const std::vector<std::string>& words) {
  if (words.empty()) return "";
  return words.size() == 1 ? words[0] : words[0] + " " + words[1];
}

std::string PackChecker::SharedStem(const std::string& answer, const std::string& clue) {
  return StemIn(answer, LetterWords(clue));
}

std::string PackChecker::SharedStem(const std::string& answer, const std::vector<std::string>& clueWords) {
  return StemIn(answer, clueWords);
}

std::vector<std::string> PackChecker::ClueWords(const std::string& clue) { return LetterWords(clue); }

// Goes through NamesIn, so it accepts exactly what the sibling rule in CheckRows does.
bool PackChecker::Names(const std::vector<std::string>& clueWords, const std::string& answer) {
  return NamesIn(clueWords, answer);
}

// Collects into a set, so a word found by both sources is listed once and the result is in
// alphabetical order whatever order the sources give. The allow list is dereferenced without a
// test and must be set whenever a synonym source is.
std::vector<std::string> PackChecker::Lookalikes(const BankEntry& e, const Inputs& in) {
  const std::string& category = e.Category();
  // A category other than "verb", "adj" or "any" is looked up as a noun; 0 asks for every part of
  // speech.
  char pos = category == "verb" ? 'v' : category == "adj" ? 'a' : category == "any" ? 0 : 'n';
  std::set<std::string> out;
  if (in.wordnet)
    for (auto& s : in.wordnet->Synonyms(e.answer, pos, kSynonymSenses))
      if (s.size() == e.answer.size() && in.allow->count(s)) out.insert(s);
  if (in.thesaurus)
    for (auto& s : in.thesaurus->Synonyms(e.answer, pos))
      if (s.size() == e.answer.size() && (in.allow->count(s) || (in.scowl && in.scowl->Size(s) > 0 &&
                                                                  in.scowl->Size(s) <= 35)))
        out.insert(s);
  return {out.begin(), out.end()};
}

// Only the first occurrence in the answer counts, since that is the row's index in the pack. For
// answer "shut" and letter 's', "slam" fits at position 0; for letter 'u' the position is 2, where
// "slam" has 'a', so it does not.
bool PackChecker::Fits(const std::string& lookalike, const std::string& answer, char letter) {
  size_t at = answer.find(letter);
  return at != std::string::npos && at < lookalike.size() && lookalike[at] == letter;
}

// zipf is in hundredths: 350 gives 3 x 200 = 600 points, 560 is held to 0, and 100 is held to 400
// and gives 1200.
int PackChecker::RarityPoints(int zipf) { return 3 * std::clamp(550 - zipf, 0, 400); }

int PackChecker::StylePoints(const std::string& style) {
  static const int points[] = {0, 100, 200, 400};
  return points[StyleIndex(style)];
}

// A five-letter trivia answer at zipf 350 gets 600 + 200 + 50 = 850. The size part turns negative
// below three letters, hence the cast to int before subtracting.
int PackChecker::RowPoints(const std::string& answer, int zipf, const std::string& style) {
  return RarityPoints(zipf) + StylePoints(style) + 25 * (static_cast<int>(answer.size()) - 3);
}

double PackChecker::Difficulty(const PuzzleSource& puzzle, const std::map<std::string, BankEntry>& bank,
                               const Zipf& zipf) {
  // The mean below divides by the row count, so a puzzle without rows scores 0 here.
  if (puzzle.rows.empty()) return 0;
  int points = 0;
  for (auto& r : puzzle.rows) {
    auto it = bank.find(r);
    // An answer missing from the bank still scores its rarity and length, with no points for
    // style.
    points += RowPoints(r, zipf.Of(r), it == bank.end() ? "" : it->second.style);
  }
  int n = static_cast<int>(puzzle.rows.size());
  // Points stay integers until this division. Five rows of 850 points give (4250 + 1250) / 500 =
  // 11, which is the mean of 8.5 plus 2.5 for the five rows.
  return (points + 50.0 * n * n) / (100.0 * n);
}

bool PackChecker::DoubleDefinition(const std::string& clue) { return clue.find(", or ") != std::string::npos; }

bool PackChecker::ShareStem(const std::string& a, const std::string& b) {
  // Every way below needs the first or the last letters alike; most pairs differ in both.
  if (a.empty() || b.empty() || (a.front() != b.front() && a.back() != b.back())) return false;
  // Words of equal length may take either role; two equal words of three or more letters share a
  // stem.
  const std::string& shorter = a.size() <= b.size() ? a : b;
  const std::string& longer = a.size() <= b.size() ? b : a;
  if (shorter.size() >= 3 && (StartsWith(longer, shorter) || EndsWith(longer, shorter))) return true;
  // The prefix test catches pairs where neither word contains the other: "build" and "built" agree
  // on four letters and pass, "bean" and "bead" agree on three and do not.
  size_t prefix = 0;
  while (prefix < shorter.size() && shorter[prefix] == longer[prefix]) ++prefix;
  return prefix >= 4;
}

// Returns the first offending word in clue order, for the message of the hidden-stem rule.
std::string PackChecker::GivesAway(const std::string& hidden, const std::vector<std::string>& clueWords) {
  for (auto& w : clueWords)
    if (GivesAwayWord(hidden, w)) return w;
  return "";
}

// The cheap test first: the daily chain asks it often.
bool PackChecker::GivesAwayWord(const std::string& hidden, const std::string& word) {
  return ShareStem(hidden, word) && !Plain(word);
}

// The leading :: picks the file's own helper; without it the name would resolve to this method and
// call itself without end.
bool PackChecker::NamesWord(const std::string& word, const std::string& answer) { return ::NamesWord(word, answer); }

PackFigures PackChecker::Figures(const ContentSources& sources, const Zipf& zipf) {
  PackFigures f;
  std::map<std::string, int> uses;
  // Ordered maps keyed by level, so the loops at the end append the levels in ascending order.
  std::map<int, std::vector<double>> scores, sizes, zipfs;
  std::map<int, std::array<int, 4>> styles;
  std::map<int, int> doubles;
  for (auto& p : sources.puzzles) {
    // A puzzle counts as themed only when it has rows and each of them is in the bank with the
    // theme among its tags.
    bool themed = !p.rows.empty();
    for (auto& r : p.rows) {
      // Uses are counted for all puzzles, those numbered below 1 included, while the level figures
      // and scores leave these out.
      ++uses[r];
      auto it = sources.bank.find(r);
      themed = themed && it != sources.bank.end() && Themed(p, it->second);
      if (p.number > 0 && it != sources.bank.end()) {
        sizes[p.Level()].push_back(it->second.size);
        zipfs[p.Level()].push_back(zipf.Of(r) / 100.0);
        // A level's array starts as four zeros, because a map value-initializes a new element.
        ++styles[p.Level()][static_cast<size_t>(StyleIndex(it->second.style))];
        doubles[p.Level()] += DoubleDefinition(it->second.clue);
      }
    }
    if (p.number < 1) continue;
    ++f.puzzles;
    f.themed += themed;
    double d = Difficulty(p, sources.bank, zipf);
    f.difficulty.push_back(d);
    scores[p.Level()].push_back(d);
  }
  // Counts the extra uses: an answer used three times adds 2.
  for (auto& [answer, n] : uses) f.repeats += n > 1 ? n - 1 : 0;
  auto mean = [](const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
  };
  for (auto& [level, v] : scores) f.levelDifficulty.push_back(mean(v));
  // A level enters sizes, zipfs, styles and doubles together, so the lookups by its key find
  // filled entries.
  for (auto& [level, v] : sizes) {
    f.levelSize.push_back(mean(v));
    f.levelZipf.push_back(mean(zipfs[level]));
    f.levelStyles.push_back(styles[level]);
    f.levelDoubles.push_back(doubles[level]);
  }
  return f;
}

// What earlier puzzles used, for the rules that look across puzzles.
struct PackChecker::Seen {
  // Used by the hidden-row rule. CheckRows only reads it.
  std::set<std::string> hidden;
  // Keyed by answer, by the clue's joined words and by the clue's opening. The values are the
  // puzzle numbers in the order visited, with a number repeated when one puzzle uses the key
  // twice.
  std::map<std::string, std::vector<int>> answers, clues, templates;
};

void PackChecker::CheckRows(const PuzzleSource& p, const std::map<std::string, BankEntry>& bank, const Inputs& in,
                            Seen& seen, std::vector<PackFinding>& out) {
  // Row -1 stands for the puzzle as a whole. Only a rule passed as reviewable picks up the bank's
  // review text; for the others the review stays empty, so a reviewed entry cannot excuse them.
  auto find = [&](int row, const std::string& rule, const std::string& message, bool reviewable = false) {
    std::string review;
    if (reviewable && row >= 0 && row < static_cast<int>(p.rows.size()))
      if (auto it = bank.find(p.rows[row]); it != bank.end()) review = it->second.review;
    out.push_back({{p.number, row, rule + ": " + message, std::to_string(p.number) + "," + p.hidden}, rule, review});
  };
  if (!in.allow->count(p.hidden)) find(-1, "allow", "hidden word \"" + p.hidden + "\" is not on the allow list");
  // Per row, the same-length words its clue may fit as well.
  std::vector<std::vector<std::string>> alike(p.rows.size());
  // Filled for all rows before the main loop, because a row is compared with later rows in both
  // directions. Rows missing from the bank keep an empty list.
  for (size_t r = 0; r < p.rows.size(); ++r)
    if (auto it = bank.find(p.rows[r]); it != bank.end() && (in.wordnet || in.thesaurus)) alike[r] = Lookalikes(it->second, in);
  for (size_t r = 0; r < p.rows.size(); ++r) {
    const std::string& answer = p.rows[r];
    int row = static_cast<int>(r);
    // Holds earlier uses only, as this one is added after the test; the first use of an answer is
    // therefore not reported.
    auto& uses = seen.answers[answer];
    if (!uses.empty()) find(row, "repeat", "answer \"" + answer + "\" is used in puzzle " + Join(uses) + " too");
    uses.push_back(p.number);
    if (seen.hidden.count(answer)) find(row, "hidden-row", "answer \"" + answer + "\" is a hidden word of the pack");
    if (!in.allow->count(answer)) find(row, "allow", "answer \"" + answer + "\" is not on the allow list");

    auto it = bank.find(answer);
    if (it == bank.end()) continue;  // reported as structure
    const BankEntry& e = it->second;
    // The clue is split once and the words serve all the clue rules below.
    auto words = LetterWords(e.clue);
    // A bank size of 0 is not compared. A size of 0 from scowl appears in the message as "above
    // 50".
    if (in.scowl && e.size && in.scowl->Size(answer) != e.size)
      find(row, "size", "bank says size " + std::to_string(e.size) + " for \"" + answer + "\", scowl says " +
                            (in.scowl->Size(answer) ? std::to_string(in.scowl->Size(answer)) : "above 50"));
    if (std::string w = StemIn(answer, words); !w.empty())
      find(row, "stem", "clue \"" + e.clue + "\" shares a root with \"" + answer + "\" in \"" + w + "\"", true);
    for (auto& sibling : p.rows)
      if (sibling != answer && NamesIn(words, sibling))
        find(row, "sibling", "clue \"" + e.clue + "\" names \"" + sibling + "\", another answer of the puzzle", true);
    // The hidden word stays hidden: neither it nor a root of it in any clue.
    if (std::string w = GivesAway(p.hidden, words); !w.empty())
      find(row, "hidden-stem", "clue \"" + e.clue + "\" gives away the hidden word \"" + p.hidden + "\" in \"" + w + "\"",
           true);
    const std::vector<std::string>& lookalikes = alike[r];
    // Synonym lists need not be mutual, so the caller asks in both directions.
    auto means = [&](size_t a, size_t b) {
      return std::find(alike[a].begin(), alike[a].end(), p.rows[b]) != alike[a].end();
    };
    // Starting at r + 1 reports a pair once, on its earlier row.
    for (size_t o = r + 1; o < p.rows.size(); ++o) {
      if (ShareStem(answer, p.rows[o]))
        find(row, "row-stem", "\"" + answer + "\" and \"" + p.rows[o] + "\" share a root", true);
      // Two rows of one length that mean the same: each clue fits the other's row.
      if (means(r, o) || means(o, r))
        find(row, "row-synonym", "\"" + answer + "\" and \"" + p.rows[o] + "\" mean the same and have one length", true);
    }
    // The word count comes from LetterWords, so "___ Goose" has one word too and needs the test
    // for the blank to be let through.
    if (p.Level() >= kFlatLevels && words.size() == 1 && e.clue.find("___") == std::string::npos)
      find(row, "flat", "clue \"" + e.clue + "\" is a one-word synonym", true);
    if (!Themed(p, e)) find(row, "theme", "\"" + answer + "\" is not tagged with the theme \"" + p.theme + "\"", true);

    // Joining the words drops case and punctuation, so "Big cat!" and "big cat" count as the same
    // clue.
    std::string normal;
    for (auto& w : words) normal += w + " ";
    auto& same = seen.clues[normal];
    if (!same.empty()) find(row, "duplicate-clue", "clue \"" + e.clue + "\" is used in puzzle " + Join(same) + " too");
    same.push_back(p.number);
    auto& opening = seen.templates[Template(e.clue)];
    opening.push_back(p.number);
    // The current clue is already in the list, so the fourth clue with one opening is the first
    // reported, and each later one is reported as well.
    if (opening.size() > 3)
      find(row, "template", "clue \"" + e.clue + "\" is the " + std::to_string(opening.size()) +
                                " is clue " + std::to_string(opening.size()) + " to open \"" + Template(e.clue) +
                                "\" (puzzles " + Join(opening) + ")");

    // Row r belongs to letter r of the hidden word; rows beyond its length have no letter to fit.
    if (r < p.hidden.size())
      for (auto& s : lookalikes)
        if (Fits(s, answer, p.hidden[r]))
          find(row, "synonym", "\"" + s + "\" means the same as \"" + answer + "\" and fits its length and letter",
               true);
  }
}

std::vector<PackFinding> PackChecker::CheckPuzzle(const PuzzleSource& puzzle,
                                                  const std::map<std::string, BankEntry>& bank, const Inputs& in) {
  std::vector<PackFinding> out;
  // Works on a copy so that the number can be set to 1 without touching the caller's puzzle.
  PuzzleSource p = puzzle;
  p.number = 1;
  std::vector<PackProblem> problems;
  LevelData one;
  one.levelContainers.push_back(PackBuilder::Puzzle(p, bank, "1," + p.hidden, problems));
  // The pack checks run only on a puzzle built without problems; otherwise the builder's own
  // reports stand alone.
  if (problems.empty()) {
    problems = LevelPack::Check(one);
    auto authoring = LevelPack::CheckAuthoring(one);
    problems.insert(problems.end(), authoring.begin(), authoring.end());
  }
  for (auto& problem : problems) {
    problem.message = "structure: " + problem.message;
    out.push_back({problem, "structure", ""});
  }
  Seen seen;
  // Only this puzzle's hidden word is known here, so hidden-row catches a row equal to it and
  // nothing from other puzzles.
  seen.hidden.insert(p.hidden);
  CheckRows(p, bank, in, seen, out);
  return out;
}

std::vector<PackFinding> PackChecker::Check(const ContentSources& sources, const Inputs& in) {
  std::vector<PackFinding> out;
  auto find = [&](const PuzzleSource& p, int row, const std::string& rule, const std::string& message,
                  bool reviewable = false) {
    std::string review;
    if (reviewable && row >= 0 && row < static_cast<int>(p.rows.size()))
      if (auto it = sources.bank.find(p.rows[row]); it != sources.bank.end()) review = it->second.review;
    out.push_back({{p.number, row, rule + ": " + message, std::to_string(p.number) + "," + p.hidden}, rule, review});
  };

  // Structure: what the builder and the game's own checks refuse.
  std::vector<PackProblem> problems;
  auto built = PackBuilder::Build(sources, problems);
  // Without a built pack the builder's problems are reported; with one, the list is replaced by
  // what the checks find in the pack and the tutorial.
  if (built) {
    problems = LevelPack::Check(built->pack);
    auto authoring = LevelPack::CheckAuthoring(built->pack);
    problems.insert(problems.end(), authoring.begin(), authoring.end());
    auto tutorial = LevelPack::Check(built->tutorial, 0);
    problems.insert(problems.end(), tutorial.begin(), tutorial.end());
  }
  for (auto& p : problems) {
    p.message = "structure: " + p.message;
    out.push_back({p, "structure", ""});
  }

  Seen seen;
  // A separate pass before the row checks, so that a row using the hidden word of a later puzzle
  // is caught too.
  for (auto& p : sources.puzzles) seen.hidden.insert(p.hidden);
  for (auto& p : sources.puzzles) CheckRows(p, sources.bank, in, seen, out);

  Zipf none;
  // Without Zipf data an empty table stands in, so the boss and curve rules still run; only the
  // rarity rule is skipped.
  PackFigures f = Figures(sources, in.zipf ? *in.zipf : none);
  // The fifth puzzle of a level is its boss: the hardest of the five.
  for (auto& boss : sources.puzzles) {
    // difficulty is read at number - 1, which relies on pack puzzles being numbered from 1 in
    // order. For puzzle 10 the loop compares puzzles 6 to 9.
    if (boss.number < 5 || boss.number % 5 != 0 || static_cast<size_t>(boss.number) > f.difficulty.size()) continue;
    for (int n = boss.number - 4; n < boss.number; ++n)
      if (f.difficulty[n - 1] > f.difficulty[boss.number - 1] + 1e-9) {
        std::ostringstream m;
        m.precision(2);
        m << std::fixed << "boss puzzle scores " << f.difficulty[boss.number - 1] << ", below puzzle " << n << " at "
          << f.difficulty[n - 1];
        find(boss, -1, "boss", m.str());
      }
  }
  // A level's findings stand on its first puzzle (numbered in its place even when the list lacks it).
  auto levelOpening = [&sources](size_t l) {
    PuzzleSource first;
    // Level index 1 opens with puzzle 6. The number is set before the search so that the finding
    // has a place even if no puzzle matches.
    first.number = static_cast<int>(l) * 5 + 1;
    for (auto& p : sources.puzzles)
      if (p.number == first.number) first = p;
    return first;
  };
  for (size_t l = 1; l < f.levelDifficulty.size(); ++l)
    if (f.levelDifficulty[l] + 1e-9 < f.levelDifficulty[l - 1]) {
      const PuzzleSource first = levelOpening(l);
      std::ostringstream m;
      m.precision(2);
      m << std::fixed << "level " << l + 1 << " scores " << f.levelDifficulty[l] << ", easier than level " << l
        << " at " << f.levelDifficulty[l - 1];
      find(first, -1, "curve", m.str());
    }
  // The last levels reach for rarer everyday words.
  for (size_t l = f.levelZipf.size() > kHardLevels ? f.levelZipf.size() - kHardLevels : 0;
       in.zipf && l < f.levelZipf.size(); ++l)
    if (f.levelZipf[l] < kHardZipfLow || f.levelZipf[l] > kHardZipfHigh) {
      // With 12 levels the loop starts at index 7 and covers levels 8 to 12; with five or fewer it
      // covers them all.
      const PuzzleSource first = levelOpening(l);
      std::ostringstream m;
      m.precision(2);
      m << std::fixed << "level " << l + 1 << " has a mean Zipf of " << f.levelZipf[l] << ", outside "
        << kHardZipfLow << ".." << kHardZipfHigh;
      find(first, -1, "rarity", m.str());
    }
  // A tag that one answer alone carries binds nothing (or misspells another).
  std::map<std::string, std::vector<const BankEntry*>> tagged;
  // Starts at the second tag, as Themed does. The pointers refer to entries in the caller's bank,
  // which stays unchanged during the call.
  for (auto& [answer, e] : sources.bank)
    for (size_t t = 1; t < e.tags.size(); ++t) tagged[e.tags[t]].push_back(&e);
  for (auto& [tag, entries] : tagged)
    if (entries.size() == 1)
      out.push_back({{-1, -1, "lone-tag: tag \"" + tag + "\" of \"" + entries[0]->answer + "\" is on no other answer",
                      "clues.tsv line " + std::to_string(entries[0]->line)},
                     "lone-tag", ""});
  return out;
}
