/*
 * Covers building the tutorial and the pack from a clue bank and a puzzle table. Puzzle 0 becomes
 * the tutorial and the others become the pack, with clues and letter indexes filled in from the
 * bank and the words. A table that cannot be built yields no result and one problem giving the
 * place.
 */
#include "content/PackBuilder.h"

#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace {

TEST(PackBuilder, RowsTakeTheirBankCluesAndTheFirstOccurrenceOfTheirLetter) {
  std::vector<PackProblem> problems;
  auto built = PackBuilder::Build(FixtureSources(), problems);
  ASSERT_TRUE(built) << Joined(problems);
  EXPECT_EQ(built->tutorial.name, "0,ok");
  // The fixture table has puzzles 0, 1 and 2; number 0 went to the tutorial, so "salt" is at
  // position 1 here.
  ASSERT_EQ(built->pack.levelContainers.size(), 2u);
  const LevelConteiner& salt = built->pack.levelContainers[1];
  EXPECT_EQ(salt.name, "2,salt");
  EXPECT_EQ(salt.verticalWord, "salt");
  ASSERT_EQ(salt.crossWords->size(), 4u);
  EXPECT_EQ((*salt.crossWords)[2].word, "gull");
  EXPECT_EQ((*salt.crossWords)[2].index, 2);  // the first of gull's two l's
  EXPECT_EQ((*salt.crossWords)[2].clue, "Noisy white bird at the harbor");
  EXPECT_TRUE(LevelPack::Check(built->pack).empty());
  EXPECT_TRUE(LevelPack::CheckAuthoring(built->pack).empty()) << Joined(LevelPack::CheckAuthoring(built->pack));
}

// Identical output is checked byte for byte, and the tutorial must also survive being written,
// parsed and written again.
TEST(PackBuilder, BuildingTwiceGivesTheSameBytesAndTheTutorialReadsBack) {
  std::vector<PackProblem> problems;
  auto a = PackBuilder::Build(FixtureSources(), problems);
  auto b = PackBuilder::Build(FixtureSources(), problems);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(LevelPack::ToJson(a->pack), LevelPack::ToJson(b->pack));
  std::string tutorial = LevelPack::ToJson(a->tutorial);
  EXPECT_EQ(tutorial, LevelPack::ToJson(b->tutorial));
  auto back = LevelPack::ParsePuzzle(tutorial, problems);
  ASSERT_TRUE(back) << Joined(problems);
  EXPECT_EQ(LevelPack::ToJson(*back), tutorial);
}

TEST(PackBuilder, RefusesWhatCannotBeBuiltAndSaysWhere) {
  struct Case { const char* puzzles; int puzzle; int row; const char* fragment; };
  // Rows count from 0, so 3 is the fourth row, which must supply the 'r' of "bear": "fox" has no
  // bank entry, while "tide" has one but lacks the letter. A gap in the numbering is reported
  // under the number found, here 2.
  const Case cases[] = {
      {"number\thidden\ttheme\trows\n0\tok\ttree\toak bark\n2\tbear\twoods\tcub den claw fur\n", 2, -1, "run 0, 1, 2"},
      {"number\thidden\ttheme\trows\n0\tok\ttree\toak bark\n1\tbear\twoods\tcub den claw\n", 1, -1, "3 rows for the 4"},
      {"number\thidden\ttheme\trows\n0\tok\ttree\toak bark\n1\tbear\twoods\tcub den claw fox\n", 1, 3, "not in the clue bank"},
      {"number\thidden\ttheme\trows\n0\tok\ttree\toak bark\n1\tbear\twoods\tcub den claw tide\n", 1, 3, "holds no 'r'"},
  };
  for (auto& c : cases) {
    std::vector<PackProblem> problems;
    EXPECT_FALSE(PackBuilder::Build(FixtureSources(kFixtureBank, c.puzzles), problems)) << c.puzzles;
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_EQ(problems[0].puzzle, c.puzzle);
    EXPECT_EQ(problems[0].row, c.row);
    EXPECT_NE(problems[0].message.find(c.fragment), std::string::npos) << problems[0].message;
  }
}

}  // namespace
