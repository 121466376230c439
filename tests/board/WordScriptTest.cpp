#include <gtest/gtest.h>

#include "GameFixture.h"
#include "scenes/BoardLooks.h"

namespace {

class RowTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Letters chosen so that no solved row can send a letter to another row by accident.
    pack.levelContainers = {MakePuzzle("1,hq", {{"house", 0}, {"quick", 0}, {"fjord", 2}})};
  }
};

TEST_F(RowTest, TypingMovesTheCursorRightAndBackspaceWalksBack) {
  Open();
  driver->Type("hou");
  EXPECT_EQ(Shown(0), "hou..");
  EXPECT_EQ(Cursor(0), 3);
  for (int expected : {2, 1, 0}) {
    driver->Key("backspace");
    driver->Wait(HeadlessDriver::kTypeInterval);  // one key takes one press per 0.1 s
    EXPECT_EQ(Cursor(0), expected);
  }
  EXPECT_EQ(Shown(0), ".....");
  driver->Key("backspace");  // nothing filled: nothing happens
  EXPECT_EQ(Cursor(0), 0);
}

TEST_F(RowTest, TheCursorFindsTheLeftmostEmptyTileAfterTypingAtTheRightEnd) {
  Open();
  driver->TapTile(0, 3);
  EXPECT_EQ(Cursor(0), 3);
  driver->Type("se");
  EXPECT_EQ(Shown(0), "...se");
  EXPECT_EQ(Cursor(0), 0);  // wrapped to the leftmost empty tile
  driver->TapTile(0, 4);    // a filled tile: the next empty one to its right, wrapping
  EXPECT_EQ(Cursor(0), 0);
}

TEST_F(RowTest, SelectingARowWithRevealedAndTypedTilesPutsTheCursorOnTheNextEmpty) {
  Open();
  Tile(1, 0)->SetCorrect();
  Tile(1, 1)->SetCorrect();
  driver->TapTile(1, 2);
  driver->Key("i");
  driver->TapTile(0, 0);
  driver->TapTile(1, 0);  // re-select row 1 through a tap on a revealed tile
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Cursor(1), 3);
}

// Letters the game locked in look unlike typed ones (tile, letter colour and a mark), and the
// vertical-word column stays marked in the selected row.
TEST_F(RowTest, LockedLettersAreMarkedAndTheColumnShowsInTheSelectedRow) {
  Open();
  Tile(0, 1)->SetCorrect();
  driver->TapTile(0, 2);
  driver->Key("u");
  driver->Wait(0.6);  // the reveal's flash ends
  EXPECT_EQ(Tile(0, 1)->shownSprite(), &looks::kTileLocked);
  EXPECT_TRUE(Tile(0, 1)->_lockMark->activeSelf());
  EXPECT_EQ(Tile(0, 2)->shownSprite(), &looks::kTileRowSelected);
  EXPECT_FALSE(Tile(0, 2)->_lockMark->activeSelf());
  EXPECT_NE(Tile(0, 1)->_correctDisplay->color, Tile(0, 2)->_textDisplay->color);
  driver->TapTile(2, 0);
  EXPECT_EQ(Tile(2, 2)->shownSprite(), &looks::kTileSpecialRow);
  EXPECT_EQ(Tile(0, 0)->shownSprite(), &looks::kTileSpecial);
}

TEST_F(RowTest, AWrongRowShakesAndComesBackToItsPlace) {
  Open();
  const float x = Row(0)->gameObject().localPosition.x;
  driver->Type("hxuxx");
  float farthest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    driver->Frames(1);
    farthest = std::max(farthest, std::fabs(Row(0)->gameObject().localPosition.x - x));
  }
  EXPECT_GT(farthest, 0.05f);
  driver->Wait(0.5);
  EXPECT_FLOAT_EQ(Row(0)->gameObject().localPosition.x, x);
}

TEST_F(RowTest, WrongSequenceTimeline) {
  Open();
  driver->Type("hxux");
  PressAndMark("x");
  // The row judges itself inside the key's press, before the key's own click sound.
  ASSERT_GE(sounds->played.size(), 2u);
  EXPECT_EQ(sounds->played[sounds->played.size() - 2], "wrong");
  WordScript* row = Row(0);
  EXPECT_EQ(Cursor(0), -1);  // full and wrong: no cursor until the sequence gives it back
  auto look = [&](int c) { return Tile(0, c)->shownSprite(); };
  At(0.1, [&] { EXPECT_EQ(look(4), &looks::kTileWrong); EXPECT_NE(look(3), &looks::kTileWrong); });
  At(0.2, [&] { EXPECT_EQ(look(3), &looks::kTileWrong); });
  At(0.3, [&] { EXPECT_EQ(look(2), &looks::kTileCorrect); EXPECT_TRUE(Tile(0, 2)->IsSolved()); });
  At(0.8, [&] { EXPECT_EQ(Shown(0), "hxux."); });  // the clearing pass starts from the right
  At(1.05, [&] {                                   // saved with positions 2 then 0
    auto& entry = engine().scene()->FindObjectOfType<SavingManager>()->data.levelProggress[0].wordData.at(0);
    EXPECT_EQ(entry.word, "house");
    EXPECT_EQ(entry.indexes, (std::vector<int>{2, 0}));
    EXPECT_TRUE(row->_animated);
    EXPECT_EQ(Shown(0), "h.u..");
  });
  At(1.25, [&] {  // cursor on the second tile, typing allowed again
    EXPECT_EQ(Cursor(0), 1);
    EXPECT_FALSE(row->_animated);
  });
  // Each kept letter is saved as it locks in.
  EXPECT_TRUE(Logged("house Saved 1"));
  EXPECT_TRUE(Logged("house Updated 2"));
  EXPECT_EQ(row->_fieldTiles.size(), 2u);
  driver->Key("backspace");  // only revealed tiles are filled: backspace erases nothing
  EXPECT_EQ(Shown(0), "h.u..");
  EXPECT_EQ(Cursor(0), 1);
}

TEST_F(RowTest, ALetterLandingOnAFullWrongRowKeepsTypingOffUntilBothJudgementsEnd) {
  Open();
  Row(0)->UnlockLetter("u");  // a letter is on its way to tile 2
  driver->Type("hxxs");
  PressAndMark("x");  // full and wrong: the first wrong sequence runs until 1.25 s
  At(0.45, [&] { Tile(0, 2)->SetCorrect(); });  // it lands: still full and wrong, judged again until 1.7 s
  At(1.42, [&] {
    EXPECT_TRUE(Row(0)->_animated);
    driver->Key("z");  // ignored: a letter typed now would be dropped from the row's filled tiles
  });
  At(1.8, [&] { EXPECT_EQ(Shown(0), "h.us."); });
  driver->Type("oe");
  EXPECT_TRUE(Row(0)->IsSolved());
}

TEST_F(RowTest, CorrectSequenceTimelineAndTypingIgnoredMeanwhile) {
  Open();
  int notified = 0;
  Row(0)->OnWordCorrect.Add([&](WordScript*) { ++notified; });
  driver->Type("hous");
  PressAndMark("e");
  WordScript* row = Row(0);
  EXPECT_TRUE(row->IsSolved());
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(sounds->played[sounds->played.size() - 2], "correct");
  EXPECT_EQ(words()->WordsLeft(), 2);  // counted before any letter jumps
  At(0.1, [&] { EXPECT_TRUE(Tile(0, 4)->IsSolved()); EXPECT_FALSE(Tile(0, 3)->IsSolved()); });
  At(0.3, [&] {
    EXPECT_TRUE(Tile(0, 0)->IsSolved());
    EXPECT_TRUE(row->_animated);
    driver->Key("z");  // ignored while the sequence runs
  });
  At(0.55, [&] { EXPECT_FALSE(row->_animated); });
  EXPECT_EQ(Shown(0), "house");
}

TEST_F(RowTest, RevealingTheLastEmptyTileOfACorrectlyTypedRowSolvesIt) {
  Open();
  driver->Type("hous");
  Tile(0, 4)->SetCorrect();
  EXPECT_TRUE(Row(0)->IsSolved());
  EXPECT_EQ(sounds->played.back(), "correct");
}

TEST(FilledPercentTest, IsAllOrNothing) {
  // filledPercent is an integer division: four of five revealed is still 0.
  WordScript row;
  row.wordTiles.resize(5);
  row._unlockedLetterIndexes = {0, 1, 2, 3};
  EXPECT_EQ(row.filledPercent(), 0.0f);
  row._unlockedLetterIndexes.push_back(4);
  EXPECT_EQ(row.filledPercent(), 1.0f);
  row.wordTiles.clear();
  EXPECT_EQ(row.filledPercent(), 0.0f);
}

TEST_F(RowTest, LetterQueriesWorkOnFirstOccurrences) {
  pack.levelContainers = {MakePuzzle("1,el", {{"level", 0}, {"lamp", 0}})};
  Open();
  WordScript* row = Row(0);  // l e v e l: second and fourth letters are both e
  EXPECT_EQ(row->TileWithLetter("e"), Tile(0, 1));
  EXPECT_TRUE(row->ContainsLetter("e"));
  Tile(0, 1)->SetCorrect();
  EXPECT_FALSE(row->ContainsLetter("e"));  // the fourth is still hidden, but only firsts count
  Tile(0, 0)->SetCorrect();
  EXPECT_EQ(row->GetRandomLetter(), "v");
  Tile(0, 2)->SetCorrect();
  Tile(0, 3)->SetCorrect();
  for (const char* l : {"l", "e", "v"}) EXPECT_FALSE(row->ContainsLetter(l)) << l;  // one hidden tile left
  EXPECT_TRUE(row->HasAvilableLetters());
}

TEST_F(RowTest, WordBoundsReachTheOrigin) {
  Open();
  engine::Bounds b = Row(2)->WordBounds();
  EXPECT_LE(b.min().x, 0);
  EXPECT_GE(b.max().y, 0);
  EXPECT_LE(b.min().y, Row(2)->gameObject().position().y);
}

}  // namespace
