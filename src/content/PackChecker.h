// The editor's checks on the authoring sources, and the pack's difficulty score. Every finding
// names its puzzle, row and rule. Findings of the judgement rules (stem, sibling, theme,
// synonym) on a row whose bank entry is marked "reviewed" are kept but count as reviewed; every
// other finding fails the pack. Borrows what it is given for the call; pure; any thread.
//
// Difficulty of a puzzle: rows + (mean answer length - 3) + 2 x mean commonness rank (scowl size
// 10 -> 0, 20 -> 1, 35 -> 2, larger -> 3) + 2 x mean style weight (def 0, blank 0.5, trivia 1,
// misdirect 2). Synonyms come from the answer's three commonest WordNet senses of its category's
// part of speech. A level's score is the mean of its puzzles'; its fifth puzzle, the boss, scores
// at least as much as each of the four before it.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "content/ContentSources.h"
#include "content/Scowl.h"
#include "content/WordNet.h"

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
};

class PackChecker {
 public:
  struct Inputs {
    const std::set<std::string>* allow = nullptr;  // required
    const WordNet* wordnet = nullptr;              // synonyms are checked when given
    const Scowl* scowl = nullptr;                  // bank sizes are checked when given
  };

  static std::vector<PackFinding> Check(const ContentSources& sources, const Inputs& inputs);
  // One puzzle on its own, numbered 1: the structure and the rules within a puzzle (nothing about
  // other puzzles, the difficulty curve or the boss).
  static std::vector<PackFinding> CheckPuzzle(const PuzzleSource& puzzle, const std::map<std::string, BankEntry>& bank,
                                              const Inputs& inputs);
  static double Difficulty(const PuzzleSource& puzzle, const std::map<std::string, BankEntry>& bank);
  static PackFigures Figures(const ContentSources& sources);
  // The first two words of a clue, lower-cased: "Color of a fire truck" -> "color of". Clues that
  // open alike read alike, so no opening may carry more than three clues.
  static std::string Template(const std::string& clue);
  // The clue word that shares a root with the answer (the stem rule), or "".
  static std::string SharedStem(const std::string& answer, const std::string& clue);
  // The lower-case a-z words of a clue, as the rules read it.
  static std::vector<std::string> ClueWords(const std::string& clue);
  // The clue names `answer`: the word, its plural, or a longer word built on it (the sibling rule).
  static bool Names(const std::vector<std::string>& clueWords, const std::string& answer);
  // Same-length words on the allow list that WordNet gives as synonyms of the entry's answer (its
  // commonest senses of its category's part of speech): words its clue may fit as well.
  static std::vector<std::string> Lookalikes(const BankEntry& entry, const WordNet& wordnet,
                                             const std::set<std::string>& allow);
  // A lookalike is a fair answer of the row too when it holds the row's letter where the answer
  // first does: the synonym rule.
  static bool Fits(const std::string& lookalike, const std::string& answer, char letter);
  // The bank's lookalikes as the text of lookalikes.tsv (ContentSources), for the game, which has
  // no WordNet, to keep the synonym rule by.
  static std::string LookalikeList(const std::map<std::string, BankEntry>& bank, const WordNet& wordnet,
                                   const std::set<std::string>& allow);

 private:
  struct Seen;
  static void CheckRows(const PuzzleSource& puzzle, const std::map<std::string, BankEntry>& bank, const Inputs& in,
                        Seen& seen, std::vector<PackFinding>& out);
};
