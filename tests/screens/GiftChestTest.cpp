#include "screens/GiftChest.h"

#include <gtest/gtest.h>

#include "screens/GameScreenFixture.h"

namespace {

using GiftChestTest = GameScreenTest;

TEST_F(GiftChestTest, AFullBarOpensTheGiftOneSecondAfterStepTwo) {
  StoredPreferences::SetInt(pref::FirstTime, 1);
  StoredPreferences::SetFloat(pref::GiftProgress, 0.8f);
  Open(3);
  double t0 = now();
  screen.ui->OnGameOver(1);
  EXPECT_EQ(Text("GiftPercent"), "80%");
  RunUntil(t0 + 1.0);
  EXPECT_EQ(Text("GiftPercent"), "100%");
  // Paid with the share that fills the bar; shown when the gift opens.
  EXPECT_EQ(gm->Coin(), 25);
  EXPECT_EQ(screen.ui->GiftProgress(), 0.0f);
  RunUntil(t0 + 0.35 + 0.5);
  EXPECT_NE(Object("Chest").localRotationZ, 0.0f);  // the full chest rocks until it opens
  RunUntil(t0 + 0.35 + 1.0 - 1.0 / 60);
  EXPECT_FALSE(Shown("GiftPanel"));
  EXPECT_EQ(Text("Coins"), "5");
  RunUntil(t0 + 0.35 + 1.0);
  EXPECT_TRUE(Shown("GiftPanel"));
  EXPECT_FALSE(Shown("Chest"));
  EXPECT_EQ(gm->Coin(), 25);
  // The gift springs out of a flare: small at first, past its size, then settled.
  EXPECT_TRUE(Shown("GiftBurst"));
  EXPECT_LT(Object("GiftPanel").localScale.x, 0.6f);
  float largest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    largest = std::max(largest, Object("GiftPanel").localScale.x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_FLOAT_EQ(Object("GiftPanel").localScale.x, 1.0f);
  EXPECT_FALSE(Shown("GiftBurst"));
  EXPECT_EQ(screen.ui->GiftProgress(), 0.0f);
  EXPECT_EQ(Text("GiftPercent"), "100%");
  EXPECT_FLOAT_EQ(Fill("GiftFill"), 1.0f);
  // The refresh on the hidden in-game panel leaves the locked buttons locked.
  EXPECT_TRUE(screen.ui->_unlockWord->IsLocked());
}

}  // namespace
