/*
 * Opens the in-game screen and taps its power-up buttons, then reads the flag armed on the game
 * manager, the hint panel and the coin count. Arming a power-up costs nothing by itself, so a tap,
 * a second tap and the hint's close all leave the coins as they were. Coins that must be there
 * from the start are stored before the screen opens.
 */
#include "screens/PowerUpButtons.h"

#include <gtest/gtest.h>

#include "screens/GameScreenFixture.h"

namespace {

using PowerUpButtonsTest = GameScreenTest;

TEST_F(PowerUpButtonsTest, ButtonsUnlockFromTheirThresholds) {
  Open(3);
  EXPECT_FALSE(screen.ui->_unlockLetter->IsLocked());
  EXPECT_FALSE(screen.ui->_unlockRandomLetters->IsLocked());
  EXPECT_TRUE(screen.ui->_showKeyboard->IsLocked());
  EXPECT_TRUE(screen.ui->_unlockWord->IsLocked());
  EXPECT_EQ(Text("PowerUp.UnlockRandomLetters/PriceBadge/Price"), "3");
}

TEST_F(PowerUpButtonsTest, PressingAnAffordablePowerUpArmsItAndShowsItsHint) {
  Open(0);
  driver->TapButton("PowerUp.UnlockLetter");
  EXPECT_TRUE(gm->IsUsingUnlockLetter);
  EXPECT_TRUE(Shown("PowerUpHint"));
  EXPECT_EQ(Text("HintText"), "Tap a tile to reveal its letter");
  // The test stands in for the effect and takes the coin itself; OnPowerUpUse then ends the use,
  // hides the hint and leaves 4 of 5 coins on the label.
  gm->SetCoin(gm->Coin() - 1);
  gm->OnPowerUpUse();
  EXPECT_FALSE(Shown("PowerUpHint"));
  EXPECT_EQ(Text("Coins"), "4");
}

TEST_F(PowerUpButtonsTest, EachPowerUpButtonArmsItsOwnFlag) {
  StoredPreferences::SetInt(pref::Coin, 10);
  Open(6);
  // The flag is a reference, so it reads the manager's field after the tap, not its value when the
  // table was built.
  struct Case { const char* button; bool& flag; };
  for (auto c : {Case{"PowerUp.UnlockLetter", gm->IsUsingUnlockLetter},
                 Case{"PowerUp.UnlockRandomLetters", gm->IsUsingUnlockRandom},
                 Case{"PowerUp.ShowKeyboard", gm->IsUsingShowKeys},
                 Case{"PowerUp.UnlockWord", gm->IsUsingUnlockWord}}) {
    driver->TapButton(c.button);
    EXPECT_TRUE(c.flag) << c.button;
    EXPECT_TRUE(Shown("PowerUpHint")) << c.button;
    // Disarming here lets the next case start with nothing armed, apart from the switching tested
    // below.
    gm->ResetPowerUps();
    EXPECT_FALSE(Shown("PowerUpHint")) << c.button;
  }
}

TEST_F(PowerUpButtonsTest, AnArmedPowerUpIsCancelledByItsButtonOrTheHintsCloseAndCostsNothing) {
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

}  // namespace
