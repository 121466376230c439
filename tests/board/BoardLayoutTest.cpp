/*
 * Checks how an opened puzzle is laid out, which puzzle opens and when its first row is selected.
 * Each test opens a scene through the shared fixture, then reads rows, tiles and stored state back
 * from it.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "scenes/LevelBuilder.h"

namespace {

TEST_F(GameTest, RowsShiftLeftByTheirColumnSoTheVerticalWordIsOneColumn) {
  pack.levelContainers = {MakePuzzle("1,tap", {{"cat", 2}, {"ant", 0}, {"soup", 3}})};
  Open();
  auto* builder = engine().scene()->FindObjectOfType<LevelBuilder>();
  EXPECT_FLOAT_EQ(builder->gameObject().position().x, 4);
  const float dx = tuning::kColumnSpacing, dy = tuning::kRowSpacing;
  // Each shift is minus the vertical letter's column times the spacing: "soup" has its letter in
  // column 3, so the row moves by -3 * dx and that tile lands back on x = 4.
  float expectedX[] = {-2 * dx, 0, -3 * dx};
  for (int r = 0; r < 3; ++r) {
    EXPECT_FLOAT_EQ(Row(r)->gameObject().localPosition.x, expectedX[r]);
    EXPECT_FLOAT_EQ(Row(r)->gameObject().localPosition.y, dy * r);
    EXPECT_EQ(Row(r)->Index, r);
    // Every vertical-word tile stands at the builder's x.
    TileScript* special = Tile(r, Row(r)->_specialIndex);
    EXPECT_NEAR(special->gameObject().position().x, 4, 1e-5);
    EXPECT_TRUE(special->isVertical);
  }
  EXPECT_EQ(words()->WordsLeft(), 3);
  EXPECT_EQ(game()->currentLevel().name, "1,tap");
}

TEST_F(GameTest, AnIndexOutsideThePackPlaysTheFirstUnsolvedPuzzle) {
  pack.levelContainers.push_back(MakePuzzle("3,sun", {{"sun", 0}, {"up", 0}, {"no", 0}}));
  Open(0);
  // Solve puzzle 0 completely through the save data, then open a stale index.
  auto& record = engine().scene()->FindObjectOfType<SavingManager>()->data.levelProggress[0];
  record.level = "1,sat";
  // All three rows list every letter index, so puzzle 0 counts as solved and the fallback must
  // pass over it to index 1.
  record.wordData = {WordData("sun", {0, 1, 2}, 1), WordData("cat", {0, 1, 2}, 1), WordData("tea", {0, 1, 2}, 1)};
  // Covers a negative index, the first one past the three puzzles, and one far beyond.
  for (int stale : {-4, 3, 99}) {
    Reopen(stale);
    EXPECT_EQ(game()->currentLevel().name, "2,ace") << stale;
    EXPECT_EQ(StoredPreferences::GetInt(pref::PuzzleIndex), 1);
  }
}

TEST_F(GameTest, SelectionIsEmptyForHalfASecondThenTheFirstUnsolvedRow) {
  Open(0, false);
  // The two waits bracket the half second: 0.45 s is still before the selection, 0.55 s after it.
  driver->Wait(0.45);
  EXPECT_EQ(Selected(), -1);
  driver->Wait(0.1);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(driver->Dump()["clue"], "clue for sun");
  EXPECT_EQ(Cursor(0), 0);
}

}  // namespace
