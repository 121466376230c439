/*
 * Drives the in-game screen by its buttons and checks both sides of each press: the GameManager's
 * flags and coins, and the hint, message or scene the player then sees. Preferences a test needs
 * are stored before Open, which builds the scene on them. The index passed to Open settles which
 * power-ups are unlocked: the fixture's thresholds are 0, 2, 4 and 6, so index 6 has all four and
 * index 3 the first two. The layout is checked too, by casting rays where the board shows.
 */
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
  Rect board{0, layout::kPowerUpTop, engine::kCanvasWidth, engine::CanvasHeight() - layout::kStripBottomDepth - layout::kPowerUpTop};
  // Probes a grid of points 50 units apart, starting 10 in from the band's top and left. Anything
  // found there would take taps meant for the board.
  for (float y = board.y + 10; y < board.y + board.height; y += 50)
    for (float x = 10; x < engine::kCanvasWidth; x += 50)
      EXPECT_TRUE(engine().eventSystem().RaycastAll({x, y}).empty()) << x << "," << y;

  screen.ui->OnGameOver(1);
  // FirstTime is not set, so this clear fills the gift bar and the gift opens after 1.35 s; by two
  // seconds the controls are checked with it on the screen.
  RunUntil(now() + 2);
  ExpectRoomyControlsApart(*engine().scene());
}

// Every button shows its own row's icon, whatever the table holds.
TEST_F(GameScreenTest, EachPowerUpButtonShowsItsRowsIcon) {
  Open(6);
  for (const PowerUpKind& row : PowerUps()) {
    engine::GameObject* button = engine().scene()->Find(std::string("PowerUp.") + row.key);
    ASSERT_TRUE(button) << row.key;
    engine::GameObject* icon = nullptr;
    for (engine::GameObject* child : button->children())
      if (child->name == "Icon") icon = child;
    ASSERT_TRUE(icon && icon->GetComponent<engine::Image>()) << row.key;
    const engine::Sprite* look = icon->GetComponent<engine::Image>()->sprite;
    ASSERT_TRUE(look) << row.key;
    EXPECT_EQ(look->shape, engine::Shape::Figure) << row.key;
    // Compares pointers: the button must show the row's own figure, not one that looks like it.
    EXPECT_EQ(look->figure, row.icon.get()) << row.key;
  }
}

TEST_F(GameScreenTest, PressingAnAffordablePowerUpArmsItAndShowsItsHint) {
  Open(0);
  driver->TapButton("PowerUp.UnlockLetter");
  EXPECT_TRUE(gm->IsUsingUnlockLetter);
  EXPECT_TRUE(Shown("PowerUpHint"));
  EXPECT_EQ(Text("HintText"), "Tap a tile to reveal its letter");
  // The test pays the coin itself, 5 down to 4, and then reports the use, which takes the hint
  // down.
  gm->SetCoin(gm->Coin() - 1);
  gm->OnPowerUpUse();
  EXPECT_FALSE(Shown("PowerUpHint"));
  EXPECT_EQ(Text("Coins"), "4");
}

TEST_F(GameScreenTest, EachPowerUpButtonArmsItsOwnFlag) {
  StoredPreferences::SetInt(pref::Coin, 10);
  Open(6);
  // The flag is a reference, so a case reads the manager's live value after the tap and not a copy
  // from before it. The table can be built only after Open, which sets gm.
  struct Case { const char* button; bool& flag; };
  for (auto c : {Case{"PowerUp.UnlockLetter", gm->IsUsingUnlockLetter},
                 Case{"PowerUp.UnlockRandomLetters", gm->IsUsingUnlockRandom},
                 Case{"PowerUp.ShowKeyboard", gm->IsUsingShowKeys},
                 Case{"PowerUp.UnlockWord", gm->IsUsingUnlockWord}}) {
    driver->TapButton(c.button);
    EXPECT_TRUE(c.flag) << c.button;
    EXPECT_TRUE(Shown("PowerUpHint")) << c.button;
    // Disarmed before the next case, which would otherwise test switching from one power-up to
    // another.
    gm->ResetPowerUps();
    EXPECT_FALSE(Shown("PowerUpHint")) << c.button;
  }
}

TEST_F(GameScreenTest, AnArmedPowerUpIsCancelledByItsButtonOrTheHintsCloseAndCostsNothing) {
  StoredPreferences::SetInt(pref::Coin, 10);
  Open(6);
  // Pressed again: disarmed, hint gone, no coins taken.
  driver->TapButton("PowerUp.UnlockWord");
  ASSERT_TRUE(gm->IsUsingUnlockWord);
  driver->TapButton("PowerUp.UnlockWord");
  EXPECT_FALSE(gm->IsUsingUnlockWord);
  EXPECT_FALSE(Shown("PowerUpHint"));
  // Another button while one is armed switches to it.
  driver->TapButton("PowerUp.UnlockLetter");
  driver->TapButton("PowerUp.ShowKeyboard");
  EXPECT_FALSE(gm->IsUsingUnlockLetter);
  EXPECT_TRUE(gm->IsUsingShowKeys);
  EXPECT_EQ(Text("HintText"), "Tap a word to keep only its keys");
  // The hint's close control.
  driver->TapButton("HintClose");
  EXPECT_FALSE(gm->IsUsingShowKeys);
  EXPECT_FALSE(Shown("PowerUpHint"));
  EXPECT_EQ(gm->Coin(), 10);
}

TEST_F(GameScreenTest, ALockedButtonSaysWhenItUnlocksAndAnUnaffordableOneDoesNothing) {
  StoredPreferences::SetInt(pref::Coin, 2);
  Open(3);
  driver->TapButton("PowerUp.UnlockWord");
  EXPECT_FALSE(gm->IsUsingUnlockWord);
  EXPECT_TRUE(Shown("LockedMessage"));
  // Thresholds are indices from 0 while the message counts puzzles from 1: 6 reads as puzzle 7,
  // and 4 below as puzzle 5.
  EXPECT_EQ(Text("LockedText"), "Unlocks at puzzle 7");
  driver->TapButton("PowerUp.ShowKeyboard");
  EXPECT_EQ(Text("LockedText"), "Unlocks at puzzle 5");

  // Unlocked but dearer than the coins: no flag, no hint; the message does not block the tap.
  driver->TapButton("PowerUp.UnlockRandomLetters");
  EXPECT_FALSE(gm->IsUsingUnlockRandom);
  EXPECT_FALSE(Shown("PowerUpHint"));
  // One more coin and the same tap works, so it was the price that held it back.
  gm->SetCoin(3);
  driver->TapButton("PowerUp.UnlockRandomLetters");
  EXPECT_TRUE(gm->IsUsingUnlockRandom);
}

TEST_F(GameScreenTest, TheGameOverButtonsLeaveTheWayTheirLabelsSay) {
  struct Case { const char* button; int scene; int puzzleIndex; };
  // Scene 2 is the game and scene 1 stands for the menu. Starting from index 4, NextButton and
  // ContinueButton move on to 5, while RestartButton and GameOverHomeButton stay on 4.
  for (auto c : {Case{"NextButton", 2, 5}, Case{"RestartButton", 2, 4}, Case{"GameOverHomeButton", 1, 4},
                 Case{"ContinueButton", 1, 5}}) {
    // Opened anew for each case, which puts the index back to 4 and reloads the game after the
    // last button left it.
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
