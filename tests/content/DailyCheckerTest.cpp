/*
 * Checks the rules for daily theme files by taking one good file and bringing in a fault per case,
 * through the text, the tag or the pack's data, then checks what Build keeps of the themes. Theme
 * makes the good file, Replace edits one spot of it, and CheckOne parses the result and runs
 * CheckBank. The expected line numbers follow from the order of kAnswers, so inserting or moving
 * an answer there shifts them.
 */
#include "content/DailyChecker.h"

#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace {

const std::vector<std::string> kAnswers = {"wave", "gull", "tide", "sand",  "reef",  "crab",  "kelp",
                                           "surf", "dune", "shell", "coral", "oyster", "pebble", "lagoon",
                                           "harbor", "anchor", "buoy", "clam", "foam",  "spray"};

// A theme file that keeps every rule: 20 answers, each a def and a misdirect clue whose openings
// are all different.
std::string Theme(const std::string& extra = "") {
  std::string text = "# What you find at the seaside\nanswer\tstyle\tclue\n";
  for (size_t i = 0; i < kAnswers.size(); ++i) {
    // One letter runs up from a and the other down from z, which makes each opening differ; tide
    // gets "cx xy" and "cq xw".
    std::string a(1, static_cast<char>('a' + i)), b(1, static_cast<char>('z' - i));
    text += kAnswers[i] + "\tdef\t" + a + "x " + b + "y plain\n";
    text += kAnswers[i] + "\tmisdirect\t" + a + "q " + b + "w sly\n";
  }
  return text + extra;
}

// Swaps the first match only. A missing text fails the test, since the case would otherwise run on
// an unchanged file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::vector<PackFinding> CheckOne(const std::string& tag, const std::string& text,
                                  const std::map<std::string, BankEntry>& pack = {},
                                  const std::set<std::string>& packHidden = {}) {
  std::vector<PackProblem> problems;
  std::vector<DailyTheme> themes = {DailyBank::ParseTheme(tag, text, problems)};
  EXPECT_EQ(Joined(problems), "");
  std::set<std::string> allow(kAnswers.begin(), kAnswers.end());
  return DailyChecker::CheckBank(themes, pack, packHidden, {&allow, nullptr, nullptr, nullptr, nullptr});
}

std::string Listed(const std::vector<PackFinding>& findings) {
  std::string out;
  for (auto& f : findings) out += f.where.ToString() + "\n";
  return out;
}

TEST(DailyChecker, EachRuleOfTheThemeFilesIsFoundAtItsLine) {
  EXPECT_EQ(Listed(CheckOne("seaside", Theme())), "");
  std::map<std::string, BankEntry> pack;
  // Differs from gull's def clue, "bx yy plain", in capitals and the exclamation mark, and still
  // counts as the same clue.
  pack["gull"].clue = "Bx YY plain!";
  struct Case {
    const char* rule;
    std::string tag, text;
    int line;  // 0: the file
  };
  const Case cases[] = {
      {"allow", "seaside", Theme("whelk\tdef\tSea snail\nwhelk\ttrivia\tIt lives in a spiral\n"), 43},
      {"clues", "seaside", Replace(Theme(), "tide\tmisdirect\tcq xw sly\n", ""), 7},
      {"styles", "seaside", Replace(Theme(), "tide\tdef", "tide\ttrivia"), 7},
      {"stem", "seaside", Replace(Theme(), "cx xy plain", "cx xy plain tides"), 7},
      {"stem", "seaside", Replace(Theme(), "cx xy plain", "cx xy Saltide"), 7},
      {"sibling", "seaside", Replace(Theme(), "cx xy plain", "cx xy plain sand"), 7},
      {"theme-name", "seaside", Replace(Theme(), "cx xy plain", "cx xy seaside"), 7},
      {"pack-clue", "seaside", Theme(), 5},
      {"flat", "seaside", Replace(Theme(), "cx xy plain", "Ebb"), 7},
      {"double", "seaside", Replace(Theme(), "cq xw sly", "cq xw sly, or ebb"), 8},
      {"template", "seaside", Replace(Replace(Replace(Replace(Theme(), "ax zy", "It is"), "bx yy", "It is"), "cx xy", "It is"), "dx wy", "It is"), 9},
      {"size", "seaside", Replace(Theme(), "spray\tdef\ttx gy plain\nspray\tmisdirect\ttq gw sly\n", ""), 0},
      {"catch-all", "everyday", Theme(), 0},
      {"season", "winter-fun", Theme(), 0},
      {"pack-hidden", "seaside", Theme(), 11},
      {"long", "seaside", Replace(Theme(), "cq xw sly", "cq xw sly and then some more words to run past the bar's room"), 8},
  };
  for (auto& c : cases) {
    auto findings = CheckOne(c.tag, c.text, std::string(c.rule) == "pack-clue" ? pack : std::map<std::string, BankEntry>{},
                             std::string(c.rule) == "pack-hidden" ? std::set<std::string>{"reef"} : std::set<std::string>{});
    // A change may break other rules too, so only findings of the case's own rule are counted.
    std::vector<PackFinding> ofRule;
    for (auto& f : findings)
      if (f.rule == c.rule) ofRule.push_back(f);
    ASSERT_EQ(ofRule.size(), 1u) << c.rule << "\n" << Listed(findings);
    EXPECT_EQ(ofRule[0].where.name, "daily/" + c.tag + ".tsv" + (c.line ? " line " + std::to_string(c.line) : ""))
        << c.rule;
  }
}

TEST(DailyChecker, APluralThemeIsADuplicateAndThePacksClueIsLeftOutOfTheShippedBank) {
  std::vector<PackProblem> problems;
  std::vector<DailyTheme> themes = {DailyBank::ParseTheme("shell", Theme(), problems),
                                    DailyBank::ParseTheme("shells", Theme(), problems)};
  std::set<std::string> allow(kAnswers.begin(), kAnswers.end());
  std::vector<std::string> rules;
  for (auto& f : DailyChecker::CheckBank(themes, {}, {}, {&allow, nullptr, nullptr, nullptr, nullptr})) rules.push_back(f.rule);
  EXPECT_EQ(rules, std::vector<std::string>{"duplicate-theme"});

  std::map<std::string, BankEntry> pack;
  pack["gull"].clue = "Bx yy plain";
  // CheckBank has already run with the full list; Build gets the list without tide and has to drop
  // that answer.
  allow.erase("tide");
  std::vector<PackProblem> none;
  Zipf zipf = Zipf::Parse("word\tzipf\ngull\t3.80\n", none);
  DailyBank bank = DailyChecker::Build(themes, pack, zipf, {&allow, nullptr, nullptr, nullptr, nullptr});
  ASSERT_EQ(bank.themes.size(), 2u);
  const DailyAnswer& gull = bank.themes[0].answers[1];
  EXPECT_EQ(gull.answer, "gull");
  EXPECT_EQ(gull.zipf, 380);
  // The def clue equals the pack's and is dropped, but the answer stays with the clue it has left.
  ASSERT_EQ(gull.clues.size(), 1u);
  EXPECT_EQ(gull.clues[0].style, "misdirect");
  EXPECT_EQ(bank.themes[0].answers.size(), kAnswers.size() - 1);  // no tide, now off the allow list
  // Sand moves up into tide's place, so the order of the answers is kept.
  EXPECT_EQ(bank.themes[0].answers[2].answer, "sand");
}

}  // namespace
