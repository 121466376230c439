/*
 * Tests the two parsers for tab-separated authoring text, one for the bank of clued answers and
 * one for the list of puzzles. Both return the entries they accept and append a problem for what
 * they refuse, so the tests check the two results together: a refused line must be absent from the
 * entries and explained in the problems. Good input comes from the shared fixture, and bad input
 * is written out in the tests.
 */
#include "content/ContentSources.h"

#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace {

TEST(ContentSources, TheBankAndTheListReadEveryFieldAndSkipNotes) {
  ContentSources s = FixtureSources();
  // FixtureSources discards the problems it collects, so the exact counts are what show that no
  // line was refused. The bank text has ten answers besides its header and one note.
  ASSERT_EQ(s.bank.size(), 10u);
  const BankEntry& fur = s.bank.at("fur");
  EXPECT_EQ(fur.size, 20);
  EXPECT_EQ(fur.style, "blank");
  EXPECT_EQ(fur.tags, (std::vector<std::string>{"noun", "woods"}));
  EXPECT_EQ(fur.Category(), "noun");
  EXPECT_EQ(fur.clue, "Warm as a ___ coat");
  EXPECT_FALSE(fur.Reviewed());
  ASSERT_EQ(s.puzzles.size(), 3u);
  EXPECT_EQ(s.puzzles[2].number, 2);
  EXPECT_EQ(s.puzzles[2].hidden, "salt");
  EXPECT_EQ(s.puzzles[2].theme, "sea");
  EXPECT_EQ(s.puzzles[2].rows, (std::vector<std::string>{"sand", "wave", "gull", "tide"}));
  // Puzzle 0, the tutorial's, belongs to no level and gives -1; numbering from level 0 starts with
  // puzzle 1.
  EXPECT_EQ(s.puzzles[0].Level(), -1);
  EXPECT_EQ(s.puzzles[1].Level(), 0);
}

TEST(ContentSources, EachBadBankLineIsReportedWithItsLineAndLeftOut) {
  const std::string head = "answer\tsize\tstyle\ttags\tclue\treview\n";
  struct Case { std::string line; const char* fragment; };
  // Each line breaks a single rule and is otherwise valid, so exactly one problem is expected and
  // its text can be tied to that rule.
  const Case cases[] = {
      {"Oak\t20\tdef\tnoun\tTree\t", "not lower-case a-z"},
      {"oak\tbig\tdef\tnoun\tTree\t", "not a scowl size"},
      {"oak\t20\tpun\tnoun\tTree\t", "style \"pun\""},
      {"oak\t20\tdef\ttree\tTree\t", "start with noun, verb or adj"},
      {"oak\t20\tdef\tnoun\t\t", "clue is empty"},
      {"oak\t20\tblank\tnoun\tTall tree\t", "needs ___"},
      {"oak\t20\tdef\tnoun\tTree\tok by me", "\"reviewed: <why>\""},
      {"oak\t20\tdef\tnoun\tTree\t\textra", "7 fields, not 6"},
  };
  for (auto& c : cases) {
    std::vector<PackProblem> problems;
    auto bank = ContentSources::ParseBank(head + c.line + "\n", problems);
    EXPECT_TRUE(bank.empty()) << c.line;
    ASSERT_EQ(problems.size(), 1u) << c.line << "\n" << Joined(problems);
    EXPECT_NE(problems[0].message.find("line 2"), std::string::npos) << problems[0].message;
    EXPECT_NE(problems[0].message.find(c.fragment), std::string::npos) << problems[0].message;
  }
}

TEST(ContentSources, AReviewMarkKeepsItsReasonAndASecondLineForAnAnswerIsRefused) {
  std::vector<PackProblem> problems;
  auto bank = ContentSources::ParseBank(
      "answer\tsize\tstyle\ttags\tclue\treview\n"
      "cup\t10\tdef\tnoun kitchen\tIt sits on a saucer\treviewed: a mug sits on no saucer\n"
      "cup\t10\tdef\tnoun kitchen\tTea holder\t\n",
      problems);
  ASSERT_EQ(bank.size(), 1u);
  // Only the reason is stored, without the "reviewed: " prefix. The first line for cup wins and
  // the second is reported with the place of the first.
  EXPECT_EQ(bank.at("cup").review, "a mug sits on no saucer");
  ASSERT_EQ(problems.size(), 1u) << Joined(problems);
  EXPECT_NE(problems[0].message.find("already in the bank at line 2"), std::string::npos);
}

TEST(ContentSources, AWrongHeaderAndBadPuzzleLinesAreReported) {
  std::vector<PackProblem> problems;
  // The header lacks the theme column, yet reading goes on. That gives four problems: the header,
  // the capital in Salt, the negative number and the empty theme.
  auto list = ContentSources::ParsePuzzles("number\thidden\trows\n1\tSalt\tsea\tsand\n-2\tsalt\tsea\tsand\n3\tsalt\t\tsand\n",
                                           problems);
  EXPECT_TRUE(list.empty());
  ASSERT_EQ(problems.size(), 4u) << Joined(problems);
  EXPECT_NE(problems[0].message.find("header should be"), std::string::npos);
  EXPECT_NE(problems[1].message.find("\"Salt\""), std::string::npos);
  EXPECT_NE(problems[2].message.find("\"-2\""), std::string::npos);
  EXPECT_NE(problems[3].message.find("no theme"), std::string::npos);
}

}  // namespace
