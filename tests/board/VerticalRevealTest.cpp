#include <gtest/gtest.h>

#include "GameFixture.h"
#include "scenes/BoardLooks.h"

namespace {

TEST_F(GameTest, TheLastRowSolvedWalksTheRowsShowingTheVerticalWordThenEndsThePuzzle) {
  pack.levelContainers = {MakePuzzle("1,oxen", {{"owl", 0}, {"fox", 2}, {"elk", 0}, {"hen", 2}}),
                          MakePuzzle("2,oxen", {{"owl", 0}, {"fox", 2}, {"elk", 0}, {"hen", 2}})};
  Open();
  for (int r = 0; r < 3; ++r) Row(r)->UnlockWord();
  driver->Wait(1.5);
  // Type what the jumps left empty in the last row, the final letter marking t = 0.
  std::string shown = Shown(3), missing;
  for (size_t c = 0; c < shown.size(); ++c)
    if (shown[c] == '.') missing += "hen"[c];
  ASSERT_FALSE(missing.empty());
  driver->TapTile(3, static_cast<int>(shown.find('.')));
  driver->Type(missing.substr(0, missing.size() - 1));
  PressAndMark(missing.substr(missing.size() - 1));
  // No row can take a letter: the selection step (which finds none left) comes 0.7 s later.
  At(0.65, [&] { EXPECT_FALSE(game()->gameOver); });
  At(0.72, [&] {
    EXPECT_TRUE(game()->gameOver);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Tile(0, 0)->shownSprite(), &looks::kTileCorrect);  // the vertical letter lit
  });
  At(0.72 + 0.2, [&] { EXPECT_EQ(Selected(), 1); });
  At(0.72 + 0.4, [&] { EXPECT_EQ(Selected(), 2); });
  At(0.72 + 0.6, [&] { EXPECT_EQ(Selected(), 3); EXPECT_EQ(game()->win, 0); });
  At(0.72 + 0.8, [&] { EXPECT_EQ(game()->win, 1); });  // OnLevelCleared 0.8 s after the reveal began
  At(0.72 + 1.0, [&] {
    EXPECT_NEAR(Tile(2, 0)->gameObject().localScale.x, 1.1f, 1e-4);
    EXPECT_NEAR(Tile(2, 1)->gameObject().localScale.x, 0.9f, 1e-4);
  });
}

}  // namespace
