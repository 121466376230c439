/*
 * Follows a cleared puzzle's share into the gift bar, from what is stored at once to what the
 * screen shows over the next seconds. OnGameOver gives the share in the same call, while the fill
 * and its percent move later, so the tests read the progress right away and the labels at set
 * times after t0. With FirstTime at 1 a clear adds a fifth; with it unset, a clear fills the whole
 * bar. A puzzle already claimed adds nothing.
 */
#include "screens/GiftBar.h"

#include <gtest/gtest.h>

#include "screens/GameScreenFixture.h"

namespace {

using GiftBarTest = GameScreenTest;

// The bar fills on from where it stood, its percent counting along with it.
TEST_F(GiftBarTest, AFirstClearAddsAFifthAndTweensTheBar) {
  StoredPreferences::SetInt(pref::FirstTime, 1);
  StoredPreferences::SetFloat(pref::GiftProgress, 0.4f);
  Open(0);
  double t0 = now();
  screen.ui->OnGameOver(1);
  EXPECT_TRUE(Shown("WinLose.1"));
  EXPECT_TRUE(Shown("GameOverPanel"));
  EXPECT_FALSE(Shown("InGamePanel"));
  EXPECT_EQ(Text("GiftPercent"), "40%");
  EXPECT_FLOAT_EQ(Fill("GiftFill"), 0.4f);
  // The stored progress is already 0.4 + 0.2, while the bar and its label still show 0.4.
  EXPECT_FLOAT_EQ(screen.ui->GiftProgress(), 0.6f);
  // Claimed in the frame the share is given: the two land together.
  EXPECT_TRUE(SavingManager::Instance()->data.levelProggress[0].claimed);

  // One frame before the step that shows the coins, to pin its start to 0.35 s.
  RunUntil(t0 + 0.35 - 1.0 / 60);
  EXPECT_EQ(Text("CoinsEarned"), "");
  RunUntil(t0 + 0.35);
  EXPECT_EQ(Text("CoinsEarned"), "5");  // the letters of "sable"
  RunUntil(t0 + 0.5);
  EXPECT_GT(Fill("GiftFill"), 0.4f);
  EXPECT_LT(Fill("GiftFill"), 0.6f);
  EXPECT_EQ(Text("GiftPercent"), GiftBar::PercentText(Fill("GiftFill")));
  EXPECT_NE(Text("GiftPercent"), "60%");
  RunUntil(t0 + 0.95);
  EXPECT_LT(Fill("GiftFill"), 0.6f);
  RunUntil(t0 + 1.0);
  EXPECT_FLOAT_EQ(Fill("GiftFill"), 0.6f);
  EXPECT_EQ(Text("GiftPercent"), "60%");

  RunUntil(t0 + 3);
  EXPECT_FALSE(Shown("GiftPanel"));
  EXPECT_TRUE(Shown("Chest"));
  EXPECT_EQ(gm->Coin(), 5);
}

TEST_F(GiftBarTest, BeforeTheTutorialIsDoneEveryClearFillsTheBar) {
  StoredPreferences::SetFloat(pref::GiftProgress, 0.0f);
  Open(0);
  double t0 = now();
  screen.ui->OnGameOver(1);
  RunUntil(t0 + 1.0);
  EXPECT_EQ(Text("GiftPercent"), "100%");
  // The step's wait of 0.35 s and then one second until the gift opens.
  RunUntil(t0 + 1.35);
  EXPECT_TRUE(Shown("GiftPanel"));
  // The 5 coins of a new player and the gift's 20.
  EXPECT_EQ(gm->Coin(), 25);
}

TEST_F(GiftBarTest, AClaimedPuzzleShowsTheStoredProgressAtOnceAndEarnsNothing) {
  StoredPreferences::SetInt(pref::FirstTime, 1);
  StoredPreferences::SetFloat(pref::GiftProgress, 0.4f);
  progress[2] = Claimed(1);
  Open(2);
  double t0 = now();
  screen.ui->OnGameOver(1);
  EXPECT_FLOAT_EQ(Fill("GiftFill"), 0.4f);
  EXPECT_EQ(Text("GiftPercent"), "40%");
  EXPECT_EQ(Text("CoinsEarned"), "0");
  RunUntil(t0 + 3);
  EXPECT_FLOAT_EQ(Fill("GiftFill"), 0.4f);
  EXPECT_FLOAT_EQ(screen.ui->GiftProgress(), 0.4f);
  EXPECT_FALSE(Shown("GiftPanel"));
  EXPECT_EQ(gm->Coin(), 5);
}

TEST_F(GiftBarTest, AMissingRecordIsAFirstClearThatClaimsNothing) {
  // Three records leave index 7 past the end. The clear still earns its coins and its fifth, but
  // the list is not grown to hold a claim.
  progress.resize(3);
  StoredPreferences::SetInt(pref::FirstTime, 1);
  Open(7);
  double t0 = now();
  screen.ui->OnGameOver(1);
  RunUntil(t0 + 1);
  EXPECT_EQ(Text("CoinsEarned"), "5");
  EXPECT_FLOAT_EQ(screen.ui->GiftProgress(), 0.2f);
  EXPECT_EQ(SavingManager::Instance()->data.levelProggress.size(), 3u);
  screen.ui->Home();
  EXPECT_FLOAT_EQ(analytics->reports.back().score, 0.0f);
}

// A bar that is not quite full must not read 100%, so 0.999 gives 99%.
TEST(GiftBarPercentTest, TruncatesTowardZero) {
  EXPECT_EQ(GiftBar::PercentText(0.2f), "20%");
  EXPECT_EQ(GiftBar::PercentText(0.6f), "60%");
  EXPECT_EQ(GiftBar::PercentText(0.999f), "99%");
  EXPECT_EQ(GiftBar::PercentText(1.0f), "100%");
}

}  // namespace
