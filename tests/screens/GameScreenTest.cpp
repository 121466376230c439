#include "scenes/GameScreen.h"

#include <gtest/gtest.h>

#include "scenes/Layout.h"
#include "screens/GameScreenFixture.h"

namespace {

using engine::Rect;

TEST_F(GameScreenTest, ControlsAreLargeAndApartAndTheBoardBandStaysClear) {
  Open(6);
  ExpectRoomyControlsApart(*engine().scene());
  // Nothing a tap could hit lies between the power-ups and the strip, where the board shows.
  Rect board{0, layout::kPowerUpTop, engine::kCanvasWidth, layout::kStripBottom - layout::kPowerUpTop};
  for (float y = board.y + 10; y < board.y + board.height; y += 50)
    for (float x = 10; x < engine::kCanvasWidth; x += 50)
      EXPECT_TRUE(engine().eventSystem().RaycastAll({x, y}).empty()) << x << "," << y;

  screen.ui->OnGameOver(1);
  RunUntil(now() + 2);
  ExpectRoomyControlsApart(*engine().scene());
}

TEST_F(GameScreenTest, PressingAnAffordablePowerUpArmsItAndShowsItsHint) {
  Open(0);
  driver->TapButton("PowerUp.UnlockLetter");
  EXPECT_TRUE(gm->IsUsingUnlockLetter);
  EXPECT_TRUE(Shown("PowerUpHint"));
  EXPECT_EQ(Text("HintText"), "Tap a tile to reveal its letter");
  // The hint covers the other buttons until the armed power-up is used.
  driver->TapButton("PowerUp.UnlockRandomLetters");
  EXPECT_FALSE(gm->IsUsingUnlockRandom);
  gm->SetCoin(gm->Coin() - 1);
  gm->OnPowerUpUse();
  EXPECT_FALSE(Shown("PowerUpHint"));
  EXPECT_EQ(Text("Coins"), "4");
}

TEST_F(GameScreenTest, EachPowerUpButtonArmsItsOwnFlag) {
  StoredPreferences::SetInt(pref::Coin, 10);
  Open(6);
  struct Case { const char* button; bool GameManager::*flag; };
  for (auto c : {Case{"PowerUp.UnlockLetter", &GameManager::IsUsingUnlockLetter},
                 Case{"PowerUp.UnlockRandomLetters", &GameManager::IsUsingUnlockRandom},
                 Case{"PowerUp.ShowKeyboard", &GameManager::IsUsingShowKeys},
                 Case{"PowerUp.UnlockWord", &GameManager::IsUsingUnlockWord}}) {
    driver->TapButton(c.button);
    EXPECT_TRUE(gm->*c.flag) << c.button;
    EXPECT_TRUE(Shown("PowerUpHint")) << c.button;
    gm->ResetPowerUps();
    EXPECT_FALSE(Shown("PowerUpHint")) << c.button;
  }
}

TEST_F(GameScreenTest, ALockedButtonSaysWhenItUnlocksAndAnUnaffordableOneDoesNothing) {
  StoredPreferences::SetInt(pref::Coin, 2);
  Open(3);
  driver->TapButton("PowerUp.UnlockWord");
  EXPECT_FALSE(gm->IsUsingUnlockWord);
  EXPECT_TRUE(Shown("LockedMessage"));
  EXPECT_EQ(Text("LockedText"), "Unlocks at puzzle 7");
  driver->TapButton("PowerUp.ShowKeyboard");
  EXPECT_EQ(Text("LockedText"), "Unlocks at puzzle 5");

  // Unlocked but dearer than the coins: no flag, no hint; the message does not block the tap.
  driver->TapButton("PowerUp.UnlockRandomLetters");
  EXPECT_FALSE(gm->IsUsingUnlockRandom);
  EXPECT_FALSE(Shown("PowerUpHint"));
  gm->SetCoin(3);
  driver->TapButton("PowerUp.UnlockRandomLetters");
  EXPECT_TRUE(gm->IsUsingUnlockRandom);
}

TEST_F(GameScreenTest, TheGameOverButtonsLeaveTheWayTheirLabelsSay) {
  struct Case { const char* button; int scene; int puzzleIndex; };
  for (auto c : {Case{"NextButton", 2, 5}, Case{"RestartButton", 2, 4}, Case{"GameOverHomeButton", 1, 4},
                 Case{"ContinueButton", 1, 5}}) {
    Open(4);
    screen.ui->OnGameOver(1);
    driver->TapButton(c.button);
    driver->Frames(1);
    EXPECT_EQ(engine().scene()->index(), c.scene) << c.button;
    EXPECT_EQ(StoredPreferences::GetInt(pref::PuzzleIndex), c.puzzleIndex) << c.button;
  }
  Open(4);
  driver->TapButton("HomeButton");
  driver->Frames(1);
  EXPECT_EQ(engine().scene()->index(), 1);
}

}  // namespace
