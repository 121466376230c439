/*
 * Tests the reading, writing and rule checks of puzzle packs, then applies the checks to the
 * shipped files. The good pack at the top is the base: GoodData parses it, Copy gives a case its
 * own rows, and ExpectOneProblem breaks puzzle 2 and looks at what the given check reports. Read
 * asks only for the right form, Parse also refuses data that breaks the rules of Check, and the
 * authoring rules are asked for separately through CheckAuthoring. Problems number a pack's
 * puzzles from 1 but rows from 0, with -1 where no single one is meant.
 */
#include "content/LevelPack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "TestSupport.h"

namespace {

// Each row's letter at its zero-based index spells the vertical word downwards: for swan, sock at
// 0 gives s, cow at 2 w, cat at 1 a and sand at 2 n. Line breaks and spaces matter too, because
// the text is compared with ToJson's output.
const char* kGoodPack =
    "{\"levelContainers\":[\n"
    "{\"name\":\"1,spin\",\"verticalWord\":\"spin\",\"crossWords\":[\n"
    "  {\"word\":\"sun\",\"clue\":\"It shines by day\",\"index\":0},\n"
    "  {\"word\":\"apple\",\"clue\":\"Red or green fruit\",\"index\":1},\n"
    "  {\"word\":\"fish\",\"clue\":\"It swims with fins\",\"index\":1},\n"
    "  {\"word\":\"hand\",\"clue\":\"Four fingers and a thumb\",\"index\":2}\n"
    "]},\n"
    "{\"name\":\"2,swan\",\"verticalWord\":\"swan\",\"crossWords\":[\n"
    "  {\"word\":\"sock\",\"clue\":\"Worn inside a shoe\",\"index\":0},\n"
    "  {\"word\":\"cow\",\"clue\":\"Farm animal that moos\",\"index\":2},\n"
    "  {\"word\":\"cat\",\"clue\":\"Pet that purrs\",\"index\":1},\n"
    "  {\"word\":\"sand\",\"clue\":\"Beach grains\",\"index\":2}\n"
    "]}\n"
    "]}\n";

LevelData GoodData() {
  std::vector<PackProblem> problems;
  auto data = LevelPack::Parse(kGoodPack, problems);
  EXPECT_TRUE(problems.empty());
  return *data;
}

// A deep copy, so that a case can break rows without touching the original (copies share rows).
LevelData Copy(const LevelData& data) {
  LevelData out;
  for (auto& level : data.levelContainers) {
    // c has its own row list and gets the rows by value in the assignment through the pointer
    // below; assigning the pointer itself would let a broken case change the source.
    LevelConteiner c(level.name);
    c.verticalWord = level.verticalWord;
    *c.crossWords = *level.crossWords;
    out.levelContainers.push_back(c);
  }
  return out;
}

std::string Joined(const std::vector<PackProblem>& problems) {
  std::string out;
  for (auto& p : problems) out += p.ToString() + "\n";
  return out;
}

TEST(LevelPack, AGoodPackParsesInOrderAndWritesBackToTheSameText) {
  std::vector<PackProblem> problems;
  auto data = LevelPack::Parse(kGoodPack, problems);
  ASSERT_TRUE(data) << Joined(problems);
  ASSERT_EQ(data->levelContainers.size(), 2u);
  const LevelConteiner& swan = data->levelContainers[1];
  EXPECT_EQ(swan.name, "2,swan");
  EXPECT_EQ(swan.verticalWord, "swan");
  ASSERT_EQ(swan.crossWords->size(), 4u);
  EXPECT_EQ((*swan.crossWords)[1].word, "cow");
  EXPECT_EQ((*swan.crossWords)[1].clue, "Farm animal that moos");
  EXPECT_EQ((*swan.crossWords)[1].index, 2);
  // Holds the order of keys, the indents and the last line break as well as the data.
  EXPECT_EQ(LevelPack::ToJson(*data), kGoodPack);
  EXPECT_TRUE(LevelPack::CheckAuthoring(*data).empty());
}

TEST(LevelPack, ProblemsNameThePuzzleAndTheRowAsAReaderCountsThem) {
  // Row 1 is counted from 0 and so prints as row 2, while the puzzle number prints as it is; -1
  // leaves the row out, and an empty name the brackets.
  EXPECT_EQ((PackProblem{3, 1, "bad", "3,swan"}).ToString(), "puzzle 3 (3,swan), row 2: bad");
  EXPECT_EQ((PackProblem{3, -1, "bad", "3,swan"}).ToString(), "puzzle 3 (3,swan): bad");
  EXPECT_EQ((PackProblem{4, 0, "bad", ""}).ToString(), "puzzle 4, row 1: bad");
  EXPECT_EQ((PackProblem{-1, -1, "bad", ""}).ToString(), "pack: bad");
}

struct BrokenCase {
  const char* what;
  std::function<void(LevelConteiner&)> breakIt;
  int row;
  const char* fragment;
  size_t count = 1;  // a broken rule may break a rule that follows from it too
};

// Every case breaks puzzle 2 ("2,swan") of the good pack and expects its problem first there.
void ExpectOneProblem(const BrokenCase& c, const std::function<std::vector<PackProblem>(const LevelData&)>& check) {
  LevelData data = Copy(GoodData());
  c.breakIt(data.levelContainers[1]);
  auto problems = check(data);
  // The exact count shows that the broken rule is reported once and sets off no others beyond
  // those the case allows for.
  ASSERT_EQ(problems.size(), c.count) << c.what << "\n" << Joined(problems);
  EXPECT_EQ(problems[0].puzzle, 2) << c.what;
  EXPECT_EQ(problems[0].row, c.row) << c.what;
  EXPECT_EQ(problems[0].name, data.levelContainers[1].name) << c.what;
  EXPECT_NE(problems[0].message.find(c.fragment), std::string::npos) << c.what << ": " << problems[0].message;
}

TEST(LevelPack, CheckFindsEachRuleTheGameReliesOn) {
  auto row = [](LevelConteiner& l, int r) -> CrossWord& { return (*l.crossWords)[r]; };
  // The edits break a single rule where they can: "Cow" and "c w" still have w at index 2. The
  // vertical word "sWan" breaks two, since its capital no longer matches the w of cow. An empty
  // word gives one problem only, though its index 0 lies outside it too.
  const BrokenCase cases[] = {
      {"no rows", [](LevelConteiner& l) { l.crossWords->clear(); }, -1, "no rows"},
      {"a row short", [](LevelConteiner& l) { l.crossWords->pop_back(); }, -1, "3 rows for the 4 letters"},
      {"a row too many", [](LevelConteiner& l) { l.crossWords->push_back(CrossWord("nut", "x", 0)); }, -1,
       "5 rows for the 4 letters"},
      {"index past the end", [&](LevelConteiner& l) { row(l, 2).index = 3; }, 2, "index 3 lies outside"},
      {"negative index", [&](LevelConteiner& l) { row(l, 0).index = -1; }, 0, "index -1 lies outside"},
      {"wrong letter", [&](LevelConteiner& l) { row(l, 3).index = 1; }, 3, "should be 'n'"},
      {"no comma", [](LevelConteiner& l) { l.name = "2 swan"; }, -1, "holds no comma"},
      {"capital in a word", [&](LevelConteiner& l) { row(l, 1).word = "Cow"; }, 1, "not lower-case a-z"},
      {"space in a word", [&](LevelConteiner& l) { row(l, 1).word = "c w"; }, 1, "not lower-case a-z"},
      {"empty word", [&](LevelConteiner& l) { row(l, 0).word = ""; }, 0, "word is empty"},
      {"capital in the vertical word", [](LevelConteiner& l) { l.verticalWord = "sWan"; }, -1, "not lower-case a-z", 2},
  };
  for (auto& c : cases) ExpectOneProblem(c, [](const LevelData& d) { return LevelPack::Check(d); });
}

TEST(LevelPack, CheckAuthoringFindsEachAuthoringRule) {
  auto row = [](LevelConteiner& l, int r) -> CrossWord& { return (*l.crossWords)[r]; };
  // Replacement words keep the needed letter at their index: "rainbows" has w at 6. "banana" has a
  // at 3 but first at 1. For "saw" the name is changed along, or the name rule would fail too;
  // cow's w against the letter a goes unreported, as matching letters is left to Check. With sand
  // in rows 0 and 3, the later one is blamed.
  const BrokenCase cases[] = {
      {"two-letter row", [&](LevelConteiner& l) { row(l, 1) = CrossWord("ow", "Cry of pain", 1); }, 1, "not 3 to 7"},
      {"eight-letter row", [&](LevelConteiner& l) { row(l, 1) = CrossWord("rainbows", "Arcs", 6); }, 1, "not 3 to 7"},
      {"three-letter vertical word",
       [&](LevelConteiner& l) { l.verticalWord = "saw"; l.name = "2,saw"; l.crossWords->pop_back(); }, -1, "not 4 to 8"},
      {"later occurrence", [&](LevelConteiner& l) { row(l, 2) = CrossWord("banana", "Yellow fruit", 3); }, 2,
       "not the first 'a'"},
      {"empty clue", [&](LevelConteiner& l) { row(l, 0).clue = ""; }, 0, "clue is empty"},
      {"61-character clue", [&](LevelConteiner& l) { row(l, 0).clue = std::string(61, 'x'); }, 0, "61 characters"},
      {"clue holding its answer", [&](LevelConteiner& l) { row(l, 2).clue = "A bobCAT is a wild one"; }, 2,
       "contains its answer"},
      {"answer twice", [&](LevelConteiner& l) { row(l, 0) = CrossWord("sand", "Grains", 0); }, 3, "used twice"},
      {"name number", [](LevelConteiner& l) { l.name = "3,swan"; }, -1, "should be \"2,swan\""},
      {"name word", [](LevelConteiner& l) { l.name = "2,Swan"; }, -1, "should be \"2,swan\""},
  };
  for (auto& c : cases) ExpectOneProblem(c, [](const LevelData& d) { return LevelPack::CheckAuthoring(d); });
}

TEST(LevelPack, ACluesLengthCountsCharactersNotBytes) {
  // 58 letters, an accented letter of two bytes and a dash of three make 60 characters in 63
  // bytes; 61 characters are refused in the cases above.
  LevelData data = Copy(GoodData());
  (*data.levelContainers[0].crossWords)[0].clue = std::string(58, 'x') + "\xC3\xA9\xE2\x80\x94";  // é and a dash
  EXPECT_TRUE(LevelPack::CheckAuthoring(data).empty());
}

TEST(LevelPack, TextThatIsNotAPackGivesProblemsAndNoData) {
  struct Case { const char* text; int puzzle; int row; const char* fragment; };
  // Puzzle and row are -1 as long as no entry can be blamed. A fault of form is reported alone:
  // the entry without a name also has an empty row list, and that goes unmentioned. An index has
  // to be a whole number, so "0" in quotes and 1.5 are both refused.
  const Case cases[] = {
      {"{\"levelContainers\":[", -1, -1, "not valid JSON"},
      {"[1,2]", -1, -1, "\"levelContainers\" list"},
      {"{\"levelContainers\":{}}", -1, -1, "\"levelContainers\" list"},
      {"{\"levelContainers\":[7]}", 1, -1, "not an object"},
      {"{\"levelContainers\":[{\"name\":\"1,ab\",\"verticalWord\":\"ab\"}]}", 1, -1, "\"crossWords\""},
      {"{\"levelContainers\":[{\"verticalWord\":\"a\",\"crossWords\":[]}]}", 1, -1, "\"name\""},
      {"{\"levelContainers\":[{\"name\":\"1,a\",\"verticalWord\":\"a\",\"crossWords\":"
       "[{\"word\":\"at\",\"clue\":\"x\",\"index\":\"0\"}]}]}", 1, 0, "\"index\""},
      {"{\"levelContainers\":[{\"name\":\"1,a\",\"verticalWord\":\"a\",\"crossWords\":"
       "[{\"word\":\"at\",\"index\":0}]}]}", 1, 0, "\"clue\""},
      {"{\"levelContainers\":[{\"name\":\"1,a\",\"verticalWord\":\"a\",\"crossWords\":"
       "[{\"word\":\"at\",\"clue\":\"x\",\"index\":1.5}]}]}", 1, 0, "\"index\""},
      // Well formed, but the letter at the index is wrong: Parse refuses it too.
      {"{\"levelContainers\":[{\"name\":\"1,a\",\"verticalWord\":\"a\",\"crossWords\":"
       "[{\"word\":\"at\",\"clue\":\"x\",\"index\":1}]}]}", 1, 0, "should be 'a'"},
  };
  for (auto& c : cases) {
    std::vector<PackProblem> problems;
    EXPECT_FALSE(LevelPack::Parse(c.text, problems)) << c.text;
    ASSERT_EQ(problems.size(), 1u) << c.text << "\n" << Joined(problems);
    EXPECT_EQ(problems[0].puzzle, c.puzzle) << c.text;
    EXPECT_EQ(problems[0].row, c.row) << c.text;
    EXPECT_NE(problems[0].message.find(c.fragment), std::string::npos) << c.text << ": " << problems[0].message;
  }
}

// The count the tutorial's start uses in place of a parse: brackets, braces and quotes inside
// texts, keys around the list and nested values must not move it.
TEST(LevelPack, CountPuzzlesCountsTheListsEntriesAsParseDoes) {
  struct Case { std::string text; size_t count; };
  // The last case puts the key's text inside a string, spaces around the real key's colon, and
  // brackets in names and clues; the outer list still holds two entries.
  const Case cases[] = {
      {kGoodPack, 2},
      {ReadFile(WORDSPINE_SOURCE_DIR "/assets/levels.json"), 100},
      {"{\"levelContainers\":[]}", 0},
      {"{\"note\":{\"levelContainers\":[{},{}]},\"x\":\"\\\"levelContainers\\\":[{\", \"levelContainers\" : [ "
       "{\"name\":\"1,ab\",\"clue\":\"{[\\\"}]\",\"crossWords\":[{\"a\":{}},{}]} , {\"name\":\"]}\"} ],"
       "\"after\":[{}]}",
       2},
  };
  // The shipped pack is long, so a failure prints only its start.
  for (auto& c : cases) EXPECT_EQ(LevelPack::CountPuzzles(c.text), c.count) << c.text.substr(0, 200);
}

TEST(LevelPack, ReadKeepsAPackWhoseRulesAreBrokenSoEveryProblemCanBeListed) {
  std::vector<PackProblem> problems;
  // The name has no comma, one row stands against two letters, and index 1 of "at" is t where a is
  // needed. Read reports none of this, so the data comes back with an empty problem list.
  auto data = LevelPack::Read(
      "{\"levelContainers\":[{\"name\":\"x\",\"verticalWord\":\"ab\",\"crossWords\":"
      "[{\"word\":\"at\",\"clue\":\"x\",\"index\":1}]}]}",
      problems);
  ASSERT_TRUE(data);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(LevelPack::Check(*data).size(), 3u) << Joined(LevelPack::Check(*data));  // name, count, letter
}

TEST(LevelPack, ParsePuzzleReadsOneObjectAsPuzzleZero) {
  std::vector<PackProblem> problems;
  auto level = LevelPack::ParsePuzzle(
      "{\"name\":\"0,ab\",\"verticalWord\":\"ab\",\"crossWords\":[{\"word\":\"am\",\"clue\":\"x\",\"index\":0},"
      "{\"word\":\"bee\",\"clue\":\"y\",\"index\":0}]}",
      problems);
  ASSERT_TRUE(level) << Joined(problems);
  EXPECT_EQ(level->name, "0,ab");
  EXPECT_EQ(level->crossWords->size(), 2u);

  auto broken = LevelPack::ParsePuzzle(
      "{\"name\":\"0,ab\",\"verticalWord\":\"ab\",\"crossWords\":[{\"word\":\"am\",\"clue\":\"x\",\"index\":1}]}",
      problems);
  EXPECT_FALSE(broken);
  // The list was still empty after the first call, so both entries come from the broken puzzle:
  // the missing row first, then m where a should be.
  ASSERT_EQ(problems.size(), 2u) << Joined(problems);
  EXPECT_EQ(problems[0].ToString(), "puzzle 0 (0,ab): 1 rows for the 2 letters of \"ab\"");
  EXPECT_EQ(problems[1].puzzle, 0);
  EXPECT_EQ(problems[1].row, 0);
}

TEST(ShippedContent, ThePackAndTheTutorialKeepEveryRule) {
  std::vector<PackProblem> problems;
  // Parse already refuses a pack that fails Check, so what is left to ask for is the authoring
  // rules.
  auto pack = LevelPack::Parse(ReadFile(WORDSPINE_SOURCE_DIR "/assets/levels.json"), problems);
  ASSERT_TRUE(pack) << Joined(problems);
  EXPECT_EQ(Joined(LevelPack::CheckAuthoring(*pack)), "");
  ASSERT_EQ(pack->levelContainers.size(), 100u);  // twenty levels of five; the checks hold the curve

  auto tutorial = LevelPack::ParsePuzzle(ReadFile(WORDSPINE_SOURCE_DIR "/assets/tutorial.json"), problems);
  ASSERT_TRUE(tutorial) << Joined(problems);
  EXPECT_EQ(tutorial->name.rfind("0,", 0), 0u);
}

// The build makes the generator's word list from the allow list; a fault there shows up as words
// that are not on it.
TEST(ShippedContent, TheOspdListIsTheAllowListWithoutTheExcludedWords) {
  std::istringstream list(ReadFile(WORDSPINE_ASSETS_DIR "/ospd.txt"));
  std::set<std::string> words;
  std::string previous, line;
  while (std::getline(list, line)) {
    ASSERT_FALSE(line.empty());
    ASSERT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << line;
    // Strictly rising order rules out duplicates as well; the empty starting value lets the first
    // word pass.
    ASSERT_LT(previous, line);
    previous = line;
    words.insert(line);
  }
  std::istringstream allow(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/allow.txt"));
  std::set<std::string> allowed;
  while (std::getline(allow, line)) allowed.insert(line);
  std::istringstream excluded(ReadFile(WORDSPINE_SOURCE_DIR "/assets/wordlist-exclude.txt"));
  int checked = 0;
  while (std::getline(excluded, line))
    if (!line.empty() && line[0] != '#') {
      EXPECT_FALSE(words.count(line)) << line;
      allowed.erase(line);
      ++checked;
    }
  // Keeps the loop from passing on an empty or nearly empty exclusion list.
  EXPECT_GT(checked, 100);
  // Compared both ways: a word lost in the build fails just as one too many does.
  EXPECT_EQ(words, allowed);
}

}  // namespace
