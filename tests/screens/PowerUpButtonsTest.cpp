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

}  // namespace
