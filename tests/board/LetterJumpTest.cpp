#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "core/PowerUps.h"

namespace {

int CountNamed(engine::Scene& scene, const std::string& name) {
  int n = 0;
  for (auto* root : scene.roots()) n += root->name == name;
  return n;
}

TEST_F(GameTest, ASolvedRowsLettersJumpToTheRowsThatCanTakeThem) {
  pack.levelContainers = {MakePuzzle("1,tsh", {{"tea", 0}, {"seat", 0}, {"hat", 0}})};
  Open();
  driver->TapTile(2, 0);
  driver->Type("ha");  // hat: only its last tile empty, so it never takes a letter
  driver->TapTile(0, 0);
  driver->Type("te");
  int coins = game()->Coin(), done = 0;
  game()->OnWordCorrectDone.Add([&] { ++done; });
  WordScript* seat = Row(1);
  PressAndMark("a");  // tea judged correct in this frame, and paid with its record
  EXPECT_EQ(game()->Coin(), coins + 1);
  EXPECT_EQ(seat->LettersToUnlock(), 3);  // t reserved at once
  At(0.1, [&] { EXPECT_EQ(seat->LettersToUnlock(), 2); });
  At(0.2, [&] { EXPECT_EQ(seat->LettersToUnlock(), 1); });
  At(0.75, [&] { EXPECT_EQ(Shown(1), ".eat"); });  // the last copy landed at 0.7
  At(0.95, [&] { EXPECT_EQ(done, 0); });
  At(1.0, [&] { EXPECT_EQ(done, 1); });  // the coins fly in
  EXPECT_EQ(game()->Coin(), coins + 1);
  EXPECT_EQ(Shown(2), "ha.");
  EXPECT_EQ(Selected(), 1);  // the next unsolved row after tea
  EXPECT_EQ(CountNamed(*engine().scene(), "JumpingTile"), 0);
}

// The row a letter flies to is drawn at random, so the rule is played out at many draws: a row with
// a single free tile never receives one, and the other rows take every letter they can.
constexpr uint64_t kSeeds = 200;

TEST_F(GameTest, AJumpNeverFillsARowsLastFreeTileWhateverTheDraw) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    StartOver(seed);
    pack.levelContainers = {MakePuzzle("1,tsh", {{"tea", 0}, {"seat", 0}, {"hat", 0}})};
    Open();
    driver->TapTile(2, 0);
    driver->Type("ha");
    driver->TapTile(0, 0);
    driver->Type("tea");
    driver->Wait(1.0);
    ASSERT_EQ(Shown(2), "ha.") << "seed " << seed;
    ASSERT_EQ(Shown(1), ".eat") << "seed " << seed;
  }
}

TEST_F(GameTest, RandomLettersNeverFillARowWhateverTheDraw) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    StartOver(seed);
    // The letters drawn (t, e, a and o) could fill any of the first three rows.
    pack.levelContainers = {MakePuzzle("1,teat", {{"tea", 0}, {"eat", 0}, {"ate", 0}, {"toe", 0}})};
    Open();
    game()->IsUsingUnlockRandom = true;
    driver->TapTile(3, 0);
    driver->Wait(1.5);
    int revealed = 0;
    for (int r = 0; r < 4; ++r) {
      const std::string shown = Shown(r);
      ASSERT_NE(shown.find('.'), std::string::npos) << "seed " << seed << ", row " << r << ": " << shown;
      revealed += static_cast<int>(std::count_if(shown.begin(), shown.end(), [](char c) { return c != '.'; }));
    }
    ASSERT_GE(revealed, 2) << "seed " << seed;  // the tapped tile and at least one letter landed
  }
}

TEST_F(GameTest, WithNoRowToTakeALetterTheRewardFliesInAfterSevenTenths) {
  pack.levelContainers = {MakePuzzle("1,oz", {{"ox", 0}, {"zap", 0}})};
  Open();
  int coins = game()->Coin(), done = 0;
  game()->OnWordCorrectDone.Add([&] { ++done; });
  driver->Key("o");
  PressAndMark("x");
  At(0.68, [&] { EXPECT_EQ(done, 0); });
  At(0.72, [&] { EXPECT_EQ(done, 1); });
  EXPECT_EQ(game()->Coin(), coins + 1);  // paid once, when judged
}

TEST_F(GameTest, AJumpGrowsFliesAndLandsThenTheCopyGoes) {
  pack.levelContainers = {MakePuzzle("1,sx", {{"sun", 0}, {"ask", 0}})};
  Open();
  WordManager* reg = words();
  TileScript* jumper = &reg->jumpingTile(*engine().scene(), nullptr);
  engine::Handle<TileScript> handle(jumper);
  Mark();
  reg->JumpTile(jumper, Tile(0, 0), "s", Row(1));
  EXPECT_EQ(jumper->_correctDisplay->text, "s");
  EXPECT_TRUE(jumper->_jumpFx->activeSelf());
  EXPECT_FLOAT_EQ(jumper->gameObject().position().z, -2);
  At(0.375, [&] { EXPECT_NEAR(jumper->gameObject().localScale.x, 1.2f, 1e-4); });
  At(0.5, [&] {
    // The shrink starts on the frame after 0.375 (22.5 frames), so it ends one frame late.
    EXPECT_NEAR(jumper->gameObject().localScale.x, 1.0f, 0.01f);
    EXPECT_TRUE(Tile(1, 1)->IsSolved());
  });
  At(0.6, [&] { EXPECT_FALSE(handle); });
}

TEST_F(GameTest, RandomLettersAllFlyToTheOnlyRowLeftAndItKeepsFourFreeTiles) {
  pack.levelContainers = {MakePuzzle("1,sa", {{"sun", 0}, {"apple", 0}})};
  Open();
  for (int c = 0; c < 3; ++c) Tile(0, c)->SetCorrect();
  driver->Wait(2.0);  // sun's sequence is over
  StoredPreferences::SetInt(pref::UnlockRandomLetters, 3);
  int coins = game()->Coin();
  game()->IsUsingUnlockRandom = true;
  driver->TapTile(0, 1);
  Mark();
  EXPECT_EQ(game()->Coin(), coins - 3);
  EXPECT_FALSE(game()->IsUsingUnlockRandom);
  WordScript* apple = Row(1);
  EXPECT_EQ(apple->LettersToUnlock(), 4);  // the first a reserved tile 0; the rest reserve it again
  At(0.45, [&] { EXPECT_FALSE(Tile(1, 0)->IsSolved()); });
  At(0.55, [&] { EXPECT_TRUE(Tile(1, 0)->IsSolved()); });
  At(1.2, [&] {
    EXPECT_EQ(CountNamed(*engine().scene(), "Burst"), 5);  // one per landing; the tapped tile's is gone
    EXPECT_EQ(apple->LettersToUnlock(), 4);
    EXPECT_EQ(Shown(1), "a....");
  });
  // The tapped tile and five letters drawn, one revealed: the hint promises no more than the rows can take.
  const std::string hint = PowerUps()[Slot(PowerUp::UnlockRandomLetters)].hint;
  EXPECT_NE(hint.find("up to " + std::to_string(WordManager::Instance()->letterCount + 1)), std::string::npos) << hint;
}

TEST_F(GameTest, RandomLettersDrawNothingWhenTheTappedTileWasTheLastHiddenLetter) {
  pack.levelContainers = {MakePuzzle("1,sa", {{"sun", 0}, {"ax", 0}})};
  Open();
  for (int c = 0; c < 3; ++c) Tile(0, c)->SetCorrect();
  Tile(1, 0)->SetCorrect();
  driver->Wait(2.0);
  game()->IsUsingUnlockRandom = true;
  driver->TapTile(1, 1);
  for (int i = 0; i < 30; ++i) {
    driver->Frames(1);
    ASSERT_EQ(CountNamed(*engine().scene(), "JumpingTile"), 0);
  }
  EXPECT_TRUE(Row(1)->IsSolved());
}

}  // namespace

namespace {

TEST_F(GameTest, ARowSolvedByRevealWordSendsItsLettersOnlyToOtherRows) {
  pack.levelContainers = {MakePuzzle("1,az", {{"apple", 0}, {"zip", 0}})};
  StoredPreferences::SetInt(pref::Coin, 10);
  Open();
  StoredPreferences::SetInt(pref::UnlockWord, 4);
  game()->Arm(PowerUp::UnlockWord);
  driver->TapTile(0, 1);
  Mark();
  EXPECT_EQ(game()->Coin(), 7);  // the price, and the row paid when judged
  // zip takes both p's; apple, being solved, takes nothing of its own, so the board moves on
  // 0.7 s + 0.1 s for each of the two letters sent.
  At(0.88, [&] { EXPECT_EQ(Selected(), 0); });
  At(0.92, [&] { EXPECT_EQ(Selected(), 1); });
}

TEST_F(GameTest, ALetterInFlightLetsATapThroughToTheTileUnderIt) {
  pack.levelContainers = {MakePuzzle("1,sax", {{"sun", 0}, {"ask", 0}, {"xs", 0}})};
  StoredPreferences::SetInt(pref::Coin, 10);
  Open();
  StoredPreferences::SetInt(pref::UnlockLetter, 1);
  // A copy starts its flight in front of the first tile of "sun".
  words()->JumpTile(&words()->jumpingTile(*engine().scene(), nullptr), Tile(0, 0), "s", Row(1));
  game()->Arm(PowerUp::UnlockLetter);
  driver->TapTile(0, 0);
  EXPECT_TRUE(Tile(0, 0)->IsSolved());
  EXPECT_EQ(game()->Coin(), 9);
}

}  // namespace
