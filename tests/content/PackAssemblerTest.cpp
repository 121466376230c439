/*
 * Runs the two steps that turn generator output into a pack. ParseClues reads "answer = clue"
 * lines into a map, and Assemble joins such a map to the generator's CSV. Both add to a caller's
 * PackProblem list, and Assemble returns nothing when the CSV is refused. The tests pin the
 * accepted forms first, then the exact text and place of each refusal.
 */
#include "content/PackAssembler.h"

#include <gtest/gtest.h>

namespace {

// One problem per line and an empty string for none, so a failed assertion can print the whole
// list.
std::string Joined(const std::vector<PackProblem>& problems) {
  std::string out;
  for (auto& p : problems) out += p.ToString() + "\n";
  return out;
}

const std::map<std::string, std::string> kClues = {
    {"oak", "Tree grown from an acorn"}, {"bee", "Buzzing honey maker"},
    {"cub", "Young grizzly"}, {"dig", "Use a spade"}, {"tide", "Ebb and flow of the sea"}};

// Notes and blank lines still count towards line numbers: "no equals sign" is the sixth line of
// the text and "= lonely" the seventh.
TEST(PackAssembler, ClueLinesReadAnswerEqualsClueSkippingNotesAndKeepingTheLastWord) {
  std::vector<PackProblem> problems;
  auto clues = PackAssembler::ParseClues(
      "# animals\n\nowl = Night bird\r\n  cub=Young grizzly  \nowl = Bird that hoots\nno equals sign\n= lonely\n",
      problems);
  EXPECT_EQ(clues, (std::map<std::string, std::string>{{"owl", "Bird that hoots"}, {"cub", "Young grizzly"}}));
  ASSERT_EQ(problems.size(), 2u) << Joined(problems);
  EXPECT_EQ(problems[0].ToString(), "pack: line 6: clue lines read \"answer = clue\"");
  EXPECT_EQ(problems[1].message.rfind("line 7:", 0), 0u);
}

TEST(PackAssembler, TurnsGeneratorLinesIntoNumberedPuzzlesWithTheirClues) {
  std::vector<PackProblem> problems;
  // The head "0,Ob cd" becomes "1,obcd": the number goes up by one, the letters turn lower case
  // and the space goes. A row whose clue field is just "clue" takes its text from kClues.
  auto data = PackAssembler::Assemble(
      "0,Ob cd\n0,oak,clue,0\n0,bee,clue,0\n0,cub,clue,0\n0,dig,clue,0\n"
      "1,tide\r\n1,tide,clue,0\r\n1,kit,Tools, all packed,1\r\n1,dog,Pet, barks,0\r\n1,beet,Red root,1\r\n",
      kClues, problems);
  ASSERT_TRUE(data) << Joined(problems);
  ASSERT_EQ(data->levelContainers.size(), 2u);
  EXPECT_EQ(data->levelContainers[0].name, "1,obcd");
  EXPECT_EQ(data->levelContainers[0].verticalWord, "obcd");
  const auto& rows = *data->levelContainers[1].crossWords;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].clue, "Ebb and flow of the sea");
  EXPECT_EQ(rows[1].clue, "Tools, all packed");  // written in by hand, commas kept
  EXPECT_EQ(rows[1].index, 1);
}

TEST(PackAssembler, RefusesWhatCannotBecomeAGoodPackAndSaysWhere) {
  struct Case { const char* csv; const char* problem; };
  const Case cases[] = {
      {"0,cub\n0,cub,clue,0\n0,tide,clue,5\n0,bee,clue,2\n0,oak,clue,x\n", "pack: line 5: row lines read \"number,word,clue,index\""},
      {"cub\n", "pack: line 1: does not start with a puzzle number and a comma"},
      {"1,cub\n", "pack: line 1: puzzle 1 is out of order"},
      {"0,oak,clue,0\n", "pack: line 1: row does not follow its puzzle's head line"},
      {"0,obcd\n0,oak,clue,0\n0,,clue,0\n0,cub,clue,0\n0,dig,clue,0\n",
       "puzzle 1 (1,obcd), row 2: the generator found no word for this letter"},
      {"0,obcd\n0,oak,clue,0\n0,bed,clue,0\n0,cub,clue,0\n0,dig,clue,0\n",
       "puzzle 1 (1,obcd), row 2: no clue for \"bed\" in the clue file"},
      {"0,obcd\n0,oak,clue,0\n0,bee,An oak is no bee,0\n0,cub,clue,0\n0,dig,clue,0\n",
       "puzzle 1 (1,obcd), row 2: clue \"An oak is no bee\" contains its answer \"bee\""},
      {"0,obc\n0,oak,clue,0\n0,bee,clue,0\n0,cub,clue,0\n", "puzzle 1 (1,obc): vertical word \"obc\" has 3 letters, not 4 to 8"},
  };
  for (auto& c : cases) {
    std::vector<PackProblem> problems;
    EXPECT_FALSE(PackAssembler::Assemble(c.csv, kClues, problems)) << c.csv;
    ASSERT_FALSE(problems.empty()) << c.csv;
    // Compares the first problem alone, since one bad CSV may give several.
    EXPECT_EQ(problems[0].ToString(), c.problem) << c.csv << "\n" << Joined(problems);
  }
}

}  // namespace
