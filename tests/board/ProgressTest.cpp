#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"
#include "core/Statistics.h"
#include "scenes/BoardLooks.h"

namespace {

class ProgressTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    pack.levelContainers = {MakePuzzle("1,hq", {{"house", 0}, {"quick", 0}, {"fjord", 2}}),
                            MakePuzzle("2,ab", {{"ant", 0}, {"bee", 0}})};
  }
  // Looks the manager up on every call, so it works only once a scene is open; at() throws if
  // there is no record i.
  LevelProggress& Record(int i) { return engine().scene()->FindObjectOfType<SavingManager>()->data.levelProggress.at(i); }
  // Call it before Open. The temporary stream closes at the end of the statement, so the text is
  // on disk by the time the board loads.
  void WriteSave(const std::string& text) { std::ofstream(savePath()) << text; }
  int Bursts() {
    int n = 0;
    for (auto* r : engine().scene()->roots()) n += r->name == "Burst";
    return n;
  }
};

TEST_F(ProgressTest, TheFirstSaveCreatesTheRecordAndLaterSavesUpdateItInPlace) {
  Open();
  Tile(1, 2)->SetCorrect();  // a revealed letter saves its row
  ASSERT_EQ(Record(0).level, "1,hq");
  ASSERT_EQ(Record(0).wordData.size(), 1u);
  EXPECT_EQ(Record(0).wordData[0].percent, 0.0f);
  Tile(1, 0)->SetCorrect();
  Row(1)->SaveWord();
  ASSERT_EQ(Record(0).wordData.size(), 1u);  // never two entries for one word
  EXPECT_EQ(Record(0).wordData[0].word, "quick");
  EXPECT_EQ(Record(0).wordData[0].indexes, (std::vector<int>{2, 0}));
  Row(0)->UnlockWord();  // a solved row saves every row, with the board's share
  ASSERT_EQ(Record(0).wordData.size(), 3u);
  EXPECT_EQ(Record(0).wordData[0].word, "quick");
  EXPECT_NEAR(Record(0).wordData[0].percent, 1.0f / 3, 1e-6);
  EXPECT_TRUE(Logged("quick Saved 1"));
  EXPECT_TRUE(Logged("quick Updated 2"));
}

TEST_F(ProgressTest, SavedPositionsComeBackRevealedAndAFullRowStartsSolved) {
  // The saved percent is 0 even for fjord, whose five positions are all listed, so its solved
  // state has to come from the positions.
  WriteSave(R"({"levelProggress":[{"level":"1,hq","claimed":false,"wordData":[)"
            R"({"word":"house","indexes":[0,2,4],"percent":0},{"word":"fjord","indexes":[4,3,2,1,0],"percent":0}]},)"
            R"({"level":"","claimed":false,"wordData":[]}]})");
  Open(0, false);
  driver->Frames(2);
  EXPECT_EQ(Shown(0), "h.u.e");
  EXPECT_EQ(Tile(0, 0)->shownSprite(), &looks::kTileCorrect);
  EXPECT_TRUE(Row(2)->IsSolved());
  EXPECT_EQ(words()->WordsLeft(), 2);
  // Restoring is silent: a row that comes back solved must not replay the effects and sounds of
  // solving it.
  EXPECT_EQ(Bursts(), 0);
  EXPECT_TRUE(sounds->played.empty());
  driver->Wait(0.5);
  EXPECT_EQ(Tile(0, 3)->shownSprite(), &looks::kTileRowSelected);  // row 0 is selected by now
  EXPECT_EQ(Tile(0, 2)->shownSprite(), &looks::kTileLocked);       // its revealed letter stays locked in
  EXPECT_EQ(Tile(2, 2)->shownSprite(), &looks::kTileSpecialLocked);  // back to its resting look, locked in
}

TEST_F(ProgressTest, ADamagedRecordRestoresOnlyWhatFits) {
  // Valid positions in house are 0 to 4, so 9 and -1 are dropped, the second 1 is ignored, and 1
  // and 3 remain. The word zebra has no row in this puzzle.
  WriteSave(R"({"levelProggress":[{"level":"1,hq","claimed":false,"wordData":[)"
            R"({"word":"house","indexes":[9,-1,1,1,3],"percent":0},{"word":"zebra","indexes":[0],"percent":1}]},)"
            R"({"level":"","claimed":false,"wordData":[]}]})");
  Open();
  EXPECT_EQ(Shown(0), ".o.s.");
  EXPECT_EQ(Row(0)->_unlockedLetterIndexes, (std::vector<int>{1, 3}));
  EXPECT_EQ(words()->WordsLeft(), 3);
}

TEST_F(ProgressTest, ARecordOfAnotherPuzzleRestoresNothingAndIsAddedTo) {
  WriteSave(R"({"levelProggress":[{"level":"7,other","claimed":true,"wordData":[{"word":"house","indexes":[0],"percent":0}]},)"
            R"({"level":"","claimed":false,"wordData":[]}]})");
  Open();
  EXPECT_EQ(Shown(0), ".....");
  Tile(1, 1)->SetCorrect();
  Row(1)->SaveWord();
  EXPECT_EQ(Record(0).level, "7,other");
  // The house entry of the other puzzle stays and quick is added beside it, under the old level
  // name.
  EXPECT_EQ(Record(0).wordData.size(), 2u);
}

TEST_F(ProgressTest, ASolvedRowIsInTheFileWhenTheSceneEnds) {
  Open();
  driver->Type("house");
  driver->Wait(1.5);
  engine().Quit();
  // The positions run 4 to 0 because a solved row reveals its tiles from the right.
  std::string file = *engine().storage().ReadAll(savePath());
  EXPECT_NE(file.find(R"({"word":"house","indexes":[4,3,2,1,0])"), std::string::npos) << file;
}

}  // namespace

namespace {

// The ledger lives with the record: a row whose record holds it solved already (a solved puzzle
// played again with empty rows) pays and counts nothing when solved again, and no save of the
// board as it stands takes a revealed letter or the puzzle's share out of the record.
TEST_F(ProgressTest, ARowItsRecordHoldsSolvedPaysNothingAgainAndTheRecordNeverLosesIt) {
  Open();
  LevelProggress& record = Record(0);
  record.level = "1,hq";
  record.claimed = true;
  record.wordData = {WordData("house", {4, 3, 2, 1, 0}, 1.0f), WordData("quick", {4, 3, 2, 1, 0}, 1.0f),
                     WordData("fjord", {4, 3, 2, 1, 0}, 1.0f)};
  const int coins = game()->Coin();
  driver->FillRow(0);
  driver->Wait(1.5);
  ASSERT_TRUE(Row(0)->IsSolved());
  EXPECT_EQ(game()->Coin(), coins);
  EXPECT_EQ(Statistics::Instance()->record().rowsSolved, 0);
  for (auto& entry : Record(0).wordData) {
    EXPECT_EQ(entry.indexes.size(), 5u) << entry.word;
    EXPECT_EQ(entry.percent, 1.0f) << entry.word;
  }
  EXPECT_EQ(Record(0).CurrentProgress(), 1.0f);
}

}  // namespace
