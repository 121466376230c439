/*
 * Holds PackChecker to its rules by breaking a small fixture one edit at a time. The fixture's
 * bank and puzzle texts are parsed into ContentSources, Check returns findings that carry a rule,
 * a puzzle and a row, and each test filters them by rule. Other tests work out the difficulty
 * scores by hand and compare them with Figures or with the message of a finding. The synonym tests
 * pass in a WordNet or a thesaurus, and the WordNet one needs its data installed.
 */
#include "content/PackChecker.h"

#include <gtest/gtest.h>

#include <functional>

#include "ContentFixture.h"

namespace {

// Changes the first match only. A missing match fails the test, because otherwise an edit to the
// fixture would leave a case checking unchanged text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Gives an empty string when there is no finding, which lets a test compare against "" and show
// every stray finding if it fails.
std::string Listed(const std::vector<PackFinding>& findings) {
  std::string out;
  for (auto& f : findings) out += f.where.ToString() + (f.Reviewed() ? " (reviewed)" : "") + "\n";
  return out;
}

// The inputs are passed as pointers, so the allow list and WordNet must outlive the call. Inputs
// left out are null; without a Zipf table the scores treat every word as unheard, as the boss test
// shows.
std::vector<PackFinding> Check(const ContentSources& s, const std::set<std::string>& allow = kFixtureAllow,
                               const WordNet* wordnet = nullptr) {
  return PackChecker::Check(s, {&allow, wordnet, nullptr});
}

// The baseline for the cases below: as the untouched fixture gives nothing, a finding there comes
// from the edit.
TEST(PackChecker, TheFixtureHasNoFinding) { EXPECT_EQ(Listed(Check(FixtureSources())), ""); }

TEST(PackChecker, EachRuleIsFoundAtItsPuzzleAndRow) {
  const std::string bank = kFixtureBank, puzzles = kFixturePuzzles;
  struct Case {
    const char* rule;
    std::string bank, puzzles;
    // Both count from 0, and -1 stands for no single place: a puzzle one row short has no row to
    // name, and a lone tag belongs to the bank, not to a puzzle.
    int puzzle, row;
    std::set<std::string> allow = kFixtureAllow;
  };
  // Taking one used word off the allow list is enough to break the "allow" rule while bank and
  // puzzles stay as they are.
  std::set<std::string> noGull = kFixtureAllow;
  noGull.erase("gull");
  // A clash between two puzzles is reported at the later one: "claw" and the clue "Young grizzly"
  // come first in puzzle 1, so their second use is found in puzzle 2. The duplicate is seen
  // despite its added "!". The "template" case gives three clues of puzzle 1 the opening "where
  // a", and the single finding falls on the third, in row 3. Swapped-in words keep the letter
  // their row needs, such as the 'a' of "salt" in "claw" and "bear".
  const Case cases[] = {
      {"structure", bank, Replace(puzzles, "sand wave gull tide", "sand wave gull"), 2, -1},
      {"stem", Replace(bank, "Rough skin of a trunk", "Rough bar on a trunk"), puzzles, 0, 1},
      {"sibling", Replace(bank, "Young grizzly", "Young one in a den"), puzzles, 1, 0},
      {"repeat", bank, Replace(puzzles, "sand wave", "sand claw"), 2, 1},
      {"hidden-row", bank + "bear\t10\tdef\tnoun sea\tBig brown animal of the woods\t\n",
       Replace(puzzles, "sand wave", "sand bear"), 2, 1},
      {"duplicate-clue", Replace(bank, "Noisy white bird at the harbor", "Young grizzly!"), puzzles, 2, 2},
      {"allow", bank, puzzles, 2, 2, noGull},
      {"theme", Replace(bank, "noun sea\tIt turns", "noun lake\tIt turns"), puzzles, 2, 3},
      {"hidden-stem", Replace(bank, "Noisy white bird at the harbor", "Noisy bird over salty water"), puzzles, 2, 2},
      {"row-stem", bank + "cubby\t35\tdef\tnoun woods\tSmall snug nook\t\n", Replace(puzzles, "cub den claw fur", "cub den claw cubby"), 1, 0},
      {"lone-tag", Replace(bank, "noun sea\tNoisy", "noun sea gulls\tNoisy"), puzzles, -1, -1},
      {"template",
       Replace(Replace(Replace(bank, "Young grizzly", "Where a bear begins"), "Sharp nail on a paw", "Where a paw ends"),
               "Warm as a ___ coat", "Where a ___ coat grows"),
       puzzles, 1, 3},
  };
  for (auto& c : cases) {
    auto findings = Check(FixtureSources(c.bank, c.puzzles), c.allow);
    // One edit can break several rules, so only findings of the case's own rule are counted, and
    // there must be exactly one.
    std::vector<PackFinding> ofRule;
    for (auto& f : findings)
      if (f.rule == c.rule) ofRule.push_back(f);
    ASSERT_EQ(ofRule.size(), 1u) << c.rule << "\n" << Listed(findings);
    EXPECT_EQ(ofRule[0].where.puzzle, c.puzzle) << c.rule;
    EXPECT_EQ(ofRule[0].where.row, c.row) << c.rule;
    EXPECT_EQ(ofRule[0].where.message.rfind(std::string(c.rule) + ": ", 0), 0u) << ofRule[0].where.message;
    EXPECT_FALSE(ofRule[0].Reviewed());
  }
}

TEST(PackChecker, AReviewedBankEntryPassesItsJudgementFindingsButNeverARepeat) {
  // Matching the tab after the clue lets the replacement fill the entry's last column, where the
  // review note goes.
  std::string bank = Replace(kFixtureBank, "Young grizzly\t", "Young one in a den\treviewed: a den is not a cub");
  bank = Replace(bank, "Sharp nail on a paw\t", "Sharp nail on a paw\treviewed: fine");
  // claw used again in the sea puzzle: a repeat (and so a second use of its clue), off its theme.
  auto findings = Check(FixtureSources(bank, Replace(kFixturePuzzles, "sand wave", "sand claw")));
  std::map<std::string, bool> reviewedOfRule;
  // Keeps one flag per rule; if a rule had several findings, the last would decide.
  for (auto& f : findings) reviewedOfRule[f.rule] = f.Reviewed();
  EXPECT_EQ(reviewedOfRule, (std::map<std::string, bool>{
                                {"sibling", true}, {"theme", true}, {"repeat", false}, {"duplicate-clue", false}}))
      << Listed(findings);
}

TEST(PackChecker, ALevelEasierThanTheOneBeforeIsFound) {
  std::string puzzles = "number\thidden\ttheme\trows\n0\tok\ttree\toak bark\n";
  // Puzzle 0 stands outside the levels and five puzzles make a level, so 1 to 5 are level 1 and
  // puzzle 6 is alone in level 2.
  for (int n = 1; n <= 5; ++n) puzzles += std::to_string(n) + "\tsalt\tsea\tsand wave gull tide\n";
  puzzles += "6\tbear\twoods\tcub den claw fur\n";
  ContentSources s = FixtureSources(kFixtureBank, puzzles);
  std::vector<PackProblem> problems;
  Zipf zipf = Zipf::Parse(
      "word\tzipf\nsand\t3.00\nwave\t3.00\ngull\t2.00\ntide\t2.60\ncub\t5.00\nden\t5.00\nclaw\t4.50\nfur\t5.50\n", problems);
  ASSERT_EQ(Joined(problems), "");
  PackFigures f = PackChecker::Figures(s, zipf);
  ASSERT_EQ(f.levelDifficulty.size(), 2u);
  // Row points: 3 x (550 - Zipf) + style (def 0, blank 100, trivia 200, misdirect 400) + 25 x
  // (letters - 3); a puzzle scores their mean / 100 + rows / 2. salt: 750 + 750 + 1050 + 870 rarity,
  // 0 0 200 400 style, 25 each for length; bear: 150 + 150 + 300 + 0, 0 200 0 100, 0 0 25 0.
  EXPECT_DOUBLE_EQ(f.levelDifficulty[0], (3420 + 600 + 100) / 400.0 + 2);
  EXPECT_DOUBLE_EQ(f.levelDifficulty[1], (600 + 300 + 25) / 400.0 + 2);
  EXPECT_DOUBLE_EQ(f.levelSize[1], (20 + 20 + 35 + 20) / 4.0);
  EXPECT_NEAR(f.levelZipf[0], (3 + 3 + 2 + 2.6) / 4, 1e-9);
  EXPECT_NEAR(f.levelZipf[1], (5 + 5 + 4.5 + 5.5) / 4, 1e-9);
  // Counts in the order def, blank, trivia, misdirect. Each salt puzzle has two def rows, one
  // trivia and one misdirect, times five puzzles.
  EXPECT_EQ(f.levelStyles[0], (std::array<int, 4>{10, 0, 5, 5}));
  EXPECT_EQ(f.levelDoubles[0], 0);
  // The four salt words are each used five times, which makes four repeats a word: 4 x 4 = 16.
  EXPECT_EQ(f.repeats, 16);
  int curve = 0;
  std::set<std::string> allow = kFixtureAllow;
  // The repeated puzzles set off other rules as well, so only "curve" is counted. 4120 / 400 + 2
  // gives the 12.30 in the message, and 925 / 400 + 2 gives 4.3125, printed as 4.31.
  for (auto& finding : PackChecker::Check(s, {&allow, nullptr, nullptr, nullptr, &zipf}))
    if (finding.rule == "curve") {
      ++curve;
      EXPECT_EQ(finding.where.puzzle, 6);
      EXPECT_NE(finding.where.message.find("level 2 scores 4.31, easier than level 1 at 12.30"), std::string::npos)
          << finding.where.message;
    }
  EXPECT_EQ(curve, 1);
}

TEST(PackChecker, ABossEasierThanAPuzzleOfItsLevelIsFound) {
  std::string puzzles = "number\thidden\ttheme\trows\n0\tok\ttree\toak bark\n";
  // Puzzle 5 closes the level and is its boss. Puzzles 1, 3 and 4 have the same rows as the boss
  // and so the same score; puzzle 2 alone is harder.
  for (int n = 1; n <= 4; ++n) puzzles += std::to_string(n) + (n == 2 ? "\tsalt\tsea\tsand wave gull tide\n" : "\tbear\twoods\tcub den claw fur\n");
  puzzles += "5\tbear\twoods\tcub den claw fur\n";
  std::vector<PackFinding> boss;
  for (auto& f : Check(FixtureSources(kFixtureBank, puzzles)))
    if (f.rule == "boss") boss.push_back(f);
  ASSERT_EQ(boss.size(), 1u) << Listed(boss);
  EXPECT_EQ(boss[0].where.puzzle, 5);
  // Every word unheard: rarity 1200 a row; salt's styles and lengths add 150 + 25, bear's 75 + 6.25.
  EXPECT_NE(boss[0].where.message.find("scores 14.81, below puzzle 2 at 15.75"), std::string::npos)
      << boss[0].where.message;
}

TEST(PackChecker, TemplatesAreTheFirstTwoWords) {
  EXPECT_EQ(PackChecker::Template("Color of a fire truck"), "color of");
  EXPECT_EQ(PackChecker::Template("  Snug as a bug in a ___"), "snug as");
  EXPECT_EQ(PackChecker::Template("Hush!"), "hush");
}

TEST(PackChecker, ASameLengthWordNetSynonymWithTheMarkedLetterIsFoundForReview) {
  auto wordnet = WordNet::Load();
  ASSERT_TRUE(wordnet) << "needs Debian's wordnet-base";
  // Both rows use "trunk", so the same word is tried once with 't' marked and once with 'u'.
  std::string bank = std::string(kFixtureBank) + "trunk\t20\tdef\tnoun tree\tThick stem of a tree\t\n";
  // "torso" shares a sense with "trunk" and its 't'; in row 2 the marked 'u' is one torso lacks.
  auto s = FixtureSources(bank, Replace(kFixturePuzzles, "0\tok\ttree\toak bark", "0\ttu\ttree\ttrunk trunk"));
  std::set<std::string> allow = kFixtureAllow;
  allow.insert({"trunk", "torso", "tu"});
  std::vector<PackFinding> synonyms;
  for (auto& f : Check(s, allow, &*wordnet))
    if (f.rule == "synonym") synonyms.push_back(f);
  ASSERT_EQ(synonyms.size(), 1u) << Listed(synonyms);
  EXPECT_EQ(synonyms[0].where.row, 0);
  EXPECT_NE(synonyms[0].where.message.find("\"torso\""), std::string::npos);
}

}  // namespace

namespace {

// By the thesaurus alone: tide and wave, rows of one length in the salt puzzle, fit each other's
// clues; neither holds the other's marked letter where it does, so no synonym finding.
TEST(PackChecker, TwoRowsOfOneLengthThatMeanTheSameAreFoundByTheThesaurus) {
  // The entry stands under "tide" alone, yet the pair must be found. In "salt" the marked letters
  // are the 'a' of "wave" at index 1, where "tide" has 'i', and the 't' of "tide" at index 0,
  // where "wave" has 'w'.
  Thesaurus thesaurus = Thesaurus::Parse("tide|1\n(noun)|wave|flow (generic term)\n");
  std::vector<PackFinding> found;
  for (auto& f : PackChecker::Check(FixtureSources(), {&kFixtureAllow, nullptr, nullptr, &thesaurus, nullptr}))
    if (f.rule == "row-synonym" || f.rule == "synonym") found.push_back(f);
  ASSERT_EQ(found.size(), 1u) << Listed(found);
  EXPECT_EQ(found[0].rule, "row-synonym");
  EXPECT_EQ(found[0].where.puzzle, 2);
  // The pair gives one finding, placed at its earlier row: "wave" is row 1 and "tide" row 3.
  EXPECT_EQ(found[0].where.row, 1);
}

}  // namespace
