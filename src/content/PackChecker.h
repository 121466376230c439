// The editor's checks on the authoring sources, and the pack's difficulty score. Every finding
// names its puzzle, row and rule. Findings of the judgement rules (stem, sibling, theme,
// synonym) on a row whose bank entry is marked "reviewed" are kept but count as reviewed; every
// other finding fails the pack. Borrows what it is given for the call; pure; any thread.
//
// Difficulty of a puzzle, word rarity and clue style first, size after: the mean of its rows'
// points / 100 + rows / 2, a row's points being 3 x its rarity (550 - Zipf x 100, held to 0..400,
// so Zipf 5.5 and above is 0 and 1.5 and below is 12), 2 x its clue style (def 0, blank 50,
// trivia 100, misdirect 200) and 25 x (letters - 3). Integers, so that the daily generator, which
// aims at it, ranks alike everywhere. Synonyms come from the answer's three commonest WordNet
// senses of its category's part of speech and, given a thesaurus, from all its meanings there,
// on the allow list or common by scowl (size 35 or below). A level's score is the mean of its
// puzzles'; no level scores below the one before; its fifth puzzle, the boss, scores at least as
// much as each of the four before it; the last five levels' rows have a mean Zipf of
// kHardZipfLow..kHardZipfHigh.
#pragma once
#include <array>
#include <set>
#include <string>
#include <vector>

#include "content/ContentSources.h"
#include "content/Scowl.h"
#include "content/Thesaurus.h"
#include "content/WordNet.h"
#include "content/Zipf.h"

struct PackFinding {
  PackProblem where;  // message starts with the rule: "stem: ..."
  std::string rule;
  std::string review;  // the bank's reason when reviewed
  bool Reviewed() const { return !review.empty(); }
};

struct PackFigures {
  int puzzles = 0, themed = 0, repeats = 0;
  std::vector<double> difficulty;      // per pack puzzle, number 1 first
  std::vector<double> levelDifficulty;  // per level
  std::vector<double> levelSize;        // mean scowl size per level
  std::vector<double> levelZipf;        // mean Zipf of the rows per level
  // Per level: rows clued def, blank, trivia and misdirect, and "X, or Y" double definitions.
  std::vector<std::array<int, 4>> levelStyles;
  std::vector<int> levelDoubles;
};

class PackChecker {
 public:
  struct Inputs {
    const std::set<std::string>* allow = nullptr;  // required
    const WordNet* wordnet = nullptr;              // synonyms are checked when given
    const Scowl* scowl = nullptr;                  // bank sizes are checked when given
    const Thesaurus* thesaurus = nullptr;          // synonyms beyond WordNet's, when given
    const Zipf* zipf = nullptr;                    // the curve's rarity, when given
  };
  static constexpr double kHardZipfLow = 2.9, kHardZipfHigh = 3.4;
  static constexpr int kHardLevels = 5;
  // A one-word clue ("Dad") is flat: allowed in the first kFlatLevels levels only (a blank such
  // as "___ Goose" is not one).
  static constexpr int kFlatLevels = 2;

  static std::vector<PackFinding> Check(const ContentSources& sources, const Inputs& inputs);
  // One puzzle on its own, numbered 1: the structure and the rules within a puzzle (nothing about
  // other puzzles, the difficulty curve or the boss).
  static std::vector<PackFinding> CheckPuzzle(const PuzzleSource& puzzle, const std::map<std::string, BankEntry>& bank,
                                              const Inputs& inputs);
  static double Difficulty(const PuzzleSource& puzzle, const std::map<std::string, BankEntry>& bank, const Zipf& zipf);
  // A row's points in the difficulty (hundredths), and their parts.
  static int RowPoints(const std::string& answer, int zipf, const std::string& style);
  static int RarityPoints(int zipf);
  static int StylePoints(const std::string& style);
  static PackFigures Figures(const ContentSources& sources, const Zipf& zipf);
  // A clue that is two definitions joined by ", or " ("Swing and miss, or a bowling score").
  static bool DoubleDefinition(const std::string& clue);
  // Two words that share a root: one starts or ends with the other, of 3+ letters (bee / beetle,
  // star / starry, fire / bonfire), or they start with the same 4+ letters (build / built).
  static bool ShareStem(const std::string& a, const std::string& b);
  // The clue word that gives the hidden word away (shares a root with it, ShareStem), or "".
  static std::string GivesAway(const std::string& hidden, const std::vector<std::string>& clueWords);
  // The first two words of a clue, lower-cased: "Color of a fire truck" -> "color of". Clues that
  // open alike read alike, so no opening may carry more than three clues.
  static std::string Template(const std::string& clue);
  static std::string Template(const std::vector<std::string>& clueWords);
  // The clue word that shares a root with the answer (the stem rule), or "".
  static std::string SharedStem(const std::string& answer, const std::string& clue);
  static std::string SharedStem(const std::string& answer, const std::vector<std::string>& clueWords);
  // The lower-case a-z words of a clue, as the rules read it.
  static std::vector<std::string> ClueWords(const std::string& clue);
  // The clue names `answer`: the word, its plural, or a longer word built on it (the sibling rule).
  static bool Names(const std::vector<std::string>& clueWords, const std::string& answer);
  // Names and GivesAway of one clue word. Both need the word to begin as `answer` (`hidden`)
  // begins or to end as it ends.
  static bool NamesWord(const std::string& word, const std::string& answer);
  static bool GivesAwayWord(const std::string& hidden, const std::string& word);
  // Same-length words its clue may fit as well: on the allow list, from WordNet's three commonest
  // senses of the entry's category's part of speech ("any": every part of speech), and, given a
  // thesaurus, its synonyms of any meaning there that are on the allow list or common by scowl
  // (size 35 or below).
  static std::vector<std::string> Lookalikes(const BankEntry& entry, const Inputs& inputs);
  // A lookalike is a fair answer of the row too when it holds the row's letter where the answer
  // first does: the synonym rule.
  static bool Fits(const std::string& lookalike, const std::string& answer, char letter);

 private:
  struct Seen;
  static void CheckRows(const PuzzleSource& puzzle, const std::map<std::string, BankEntry>& bank, const Inputs& in,
                        Seen& seen, std::vector<PackFinding>& out);
};
