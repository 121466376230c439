/*
 * Checks the generator through its three outputs: the rows that GeneratePuzzle returns, the CSV it
 * saves and the lines it logs. The first tests use dictionaries so small that the draw is forced,
 * which makes exact results possible. The last test runs the fast generator beside a literal one
 * from the same seed and expects equal rows, CSV and logs. The random engine, the log and the CSV
 * path are shared, so the order of seeding, clearing and reading matters.
 */
#include "content/PuzzleGenerator.h"

#include <gtest/gtest.h>

#include "../../bench/LiteralPuzzleGenerator.h"
#include "ContentToolTest.h"

namespace {

class PuzzleGeneratorTest : public ContentToolTest {
 protected:
  // The callback fills in the words and lengths on the scene's generator; by the time this returns
  // the CSV has been written, so tests read it straight away.
  PuzzleGenerator& Generate(std::vector<std::string> words, PuzzleGenerator::Lengths lengths = {}) {
    return RunScene<PuzzleGenerator>([&](PuzzleGenerator& g) {
      g.verticalWords = words;
      g.puzzleSieze = lengths;
    });
  }
  std::string Csv() { return engine().storage().ReadAll("Assets/Levels/Levels.csv").value_or("<none>"); }
};

TEST_F(PuzzleGeneratorTest, APhraseGivesOneRowPerLetterAndItsHeadLineKeepsTheSpace) {
  // One word of allowed length per letter, so every draw is forced.
  Dictionary("oak\nbee\nice\ndig\n");
  auto& gen = Generate({"Ob cd"});
  EXPECT_EQ(Csv(),
            "0,Ob cd\n"
            "0,oak,clue,0\n"
            "0,bee,clue,0\n"
            "0,ice,clue,1\n"
            "0,dig,clue,0\n");
  ASSERT_EQ(gen.puzzleWords.size(), 4u);
  EXPECT_EQ(gen.puzzleWords[2].word, "ice");
  // Per letter: the words of allowed length, then those holding the letter.
  EXPECT_EQ(logs, (std::vector<std::string>{"4", "1  matching o", "4", "1  matching b", "4", "1  matching c", "4",
                                            "1  matching d"}));
}

TEST_F(PuzzleGeneratorTest, WordsOutsideTheLengthsAreNeverUsedAndAMissingLetterGivesAnEmptyRow) {
  Dictionary("banana\nnaan\nab\nzebra\n");
  auto& gen = Generate({"nz", "bz"});
  // The draw is random, so a word of the wrong length might turn up only now and then; many seeds
  // make such a slip show.
  for (int seed = 1; seed <= 200; ++seed) {
    engine().random().Seed(seed);
    auto rows = gen.GeneratePuzzle("nbq");
    EXPECT_EQ(rows[0].word, "naan");  // "banana" also holds n, but has six letters
    EXPECT_EQ(rows[1].word, "zebra");
    EXPECT_EQ(rows[2].word, "");
    EXPECT_EQ(rows[2].index, 0);
  }
  // Still the two puzzles from Generate: the GeneratePuzzle calls above return rows without
  // touching the file. "zebra" has 'z' at 0 and 'b' at 2.
  EXPECT_EQ(Csv(), "0,nz\n0,naan,clue,0\n0,zebra,clue,0\n1,bz\n1,zebra,clue,2\n1,zebra,clue,0\n");
  EXPECT_TRUE(Logged("0  matching q"));
}

TEST_F(PuzzleGeneratorTest, TheIndexIsTheLettersFirstOccurrence) {
  Dictionary("abba\n");
  auto& gen = Generate({});
  // Capital letters match the lower-case dictionary, and one word may fill several rows of a
  // puzzle.
  auto rows = gen.GeneratePuzzle("BA");
  EXPECT_EQ(rows[0].index, 1);
  EXPECT_EQ(rows[1].index, 0);
  EXPECT_EQ(Csv(), "");  // no vertical words: an empty file
}

TEST_F(PuzzleGeneratorTest, TheFolderOfTheCsvIsCreatedAndAnEarlierFileReplaced) {
  Dictionary("cat\n");
  ASSERT_FALSE(std::filesystem::exists("Assets"));
  Generate({"t"});
  EXPECT_EQ(Csv(), "0,t\n0,cat,clue,2\n");
  // The old text is longer than the new CSV, so a write that did not replace the whole file would
  // leave a tail behind.
  ASSERT_TRUE(engine().storage().WriteAllAtomic("Assets/Levels/Levels.csv", "old\nlines\nhere\nand\nmore\n"));
  Generate({"a"});
  EXPECT_EQ(Csv(), "0,a\n0,cat,clue,1\n");
}

// The fast generator must draw exactly what the literal algorithm draws, log for log, including
// when the dictionary or the lengths change between generations.
TEST_F(PuzzleGeneratorTest, MatchesTheLiteralAlgorithmForTheSameSeed) {
  const std::string first = "Cat\ndog\nbird\nfish\nowl\neel\nant\nbee\nyak\nemu\ngnu\nboa\ncod\nhen\nape\nasp\n"
                            "elk\nfox\ngoat\nhare\nlamb\nmole\nnewt\npuma\ntoad\nwolf\nzebra\ncrab\nbeetle\n";
  const std::string second = "ant\ntan\nnat\natlas\nsalt\nlast\n";
  // Covers a repeated letter, capitals, spaces inside and in front, an empty word, and 'q', which
  // no word of the first dictionary holds.
  const std::vector<std::string> words = {"bat", "Two Words", "fox", "zzz q", "", " lead  space", "eel"};

  struct Run { std::vector<std::vector<WordWithIndex>> rows; std::vector<std::string> logs; std::string csv; };
  // A generic lambda, because the two generators are different types. Clearing the logs and
  // seeding come first so that both start from the same state.
  auto run = [&](auto& gen, uint64_t seed) {
    Run r;
    logs.clear();
    engine().random().Seed(seed);
    Dictionary(first);
    gen.verticalWords = words;
    gen.SaveLevels();
    // Copied at once, since both generators write to the same path and the next run replaces the
    // file.
    r.csv = Csv();
    gen.puzzleSieze = {2, 4};
    r.rows.push_back(gen.GeneratePuzzle("tale"));
    // The same word is asked for again with only the dictionary changed, and after that the
    // lengths change too, so anything kept from an earlier call must be renewed.
    Dictionary(second);
    r.rows.push_back(gen.GeneratePuzzle("tale"));
    gen.puzzleSieze = {3, 5};
    r.rows.push_back(gen.GeneratePuzzle("salt"));
    r.logs = logs;
    return r;
  };
  auto& fast = Generate({});
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    // The previous run left lengths {3, 5} on this generator, which lives through all seeds; the
    // literal one is made anew each time.
    fast.puzzleSieze = {};
    LiteralPuzzleGenerator literal;
    Run expected = run(literal, seed);
    Run got = run(fast, seed);
    EXPECT_EQ(got.csv, expected.csv) << seed;
    EXPECT_EQ(got.logs, expected.logs) << seed;
    ASSERT_EQ(got.rows.size(), expected.rows.size());
    for (size_t i = 0; i < got.rows.size(); ++i) {
      ASSERT_EQ(got.rows[i].size(), expected.rows[i].size());
      for (size_t k = 0; k < got.rows[i].size(); ++k) {
        EXPECT_EQ(got.rows[i][k].word, expected.rows[i][k].word) << seed << " " << i << " " << k;
        EXPECT_EQ(got.rows[i][k].index, expected.rows[i][k].index) << seed << " " << i << " " << k;
      }
    }
    EXPECT_EQ(fast.dict->words, literal.dict->words);
  }
}

}  // namespace
