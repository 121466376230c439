#include "screens/UiManager.h"

#include <gtest/gtest.h>

#include "scenes/BoardLooks.h"
#include "screens/GameScreenFixture.h"

namespace {

using UiManagerTest = GameScreenTest;

LevelProggress Claimed(float percent) {
  LevelProggress p;
  p.level = "1,sable";
  p.claimed = true;
  p.wordData = {WordData("sun", {0}, percent)};
  return p;
}

TEST_F(UiManagerTest, StartShowsTheTitleAndWritesThePrices) {
  // The largest int is what a damaged preferences file can hold: it must not wrap round.
  for (auto [index, title] : std::vector<std::pair<int, std::string>>{
           {2147483647, "PUZZLE 2147483648"}, {0, "PUZZLE 1"}, {9, "PUZZLE 10"}}) {
    StoredPreferences::SetInt(pref::UnlockRandomLetters, 9);
    Open(index);
    EXPECT_EQ(Text("Title"), title);
    EXPECT_EQ(screen.ui->activePanel, screen.inGamePanel);
    EXPECT_FALSE(Shown("GameOverPanel"));
    EXPECT_EQ(Text("Coins"), "5");
    EXPECT_EQ(StoredPreferences::GetInt(pref::UnlockLetter), 1);
    EXPECT_EQ(StoredPreferences::GetInt(pref::UnlockRandomLetters), 3);
    EXPECT_EQ(StoredPreferences::GetInt(pref::ShowKeyboard), 2);
    EXPECT_EQ(StoredPreferences::GetInt(pref::UnlockWord), 4);
  }
  // StartGame's reports, for the second opening (puzzle index 9, tutorial not done).
  ASSERT_GE(analytics->reports.size(), 2u);
  EXPECT_EQ(analytics->reports.back().level, "9");
}

TEST_F(UiManagerTest, ButtonsUnlockFromTheirThresholds) {
  Open(3);
  EXPECT_FALSE(screen.ui->_unlockLetter->IsLocked());
  EXPECT_FALSE(screen.ui->_unlockRandomLetters->IsLocked());
  EXPECT_TRUE(screen.ui->_showKeyboard->IsLocked());
  EXPECT_TRUE(screen.ui->_unlockWord->IsLocked());
  EXPECT_EQ(Text("PowerUp.UnlockRandomLetters/PriceBadge/Price"), "3");
}

TEST_F(UiManagerTest, TheStripShowsTheCurrentPuzzleNumber) {
  Open(6);  // puzzle 7: the block 6..10
  EXPECT_EQ(Text("Strip.1/Number"), "6");
  EXPECT_EQ(Text("Strip.5/Number"), "10");
  RunUntil(now() + 0.1);
  EXPECT_FLOAT_EQ(Object("Strip.2").localScale.x, 1.2f);
}

TEST_F(UiManagerTest, TheStripMarksSolvedPuzzlesOnly) {
  progress[0] = Claimed(1);
  progress[2] = Claimed(1);
  Open(3);  // puzzle 4: the block 1..5
  EXPECT_TRUE(Shown("Strip.1/Solved"));
  EXPECT_FALSE(Shown("Strip.2/Solved"));  // passed but not solved
  EXPECT_TRUE(Shown("Strip.3/Solved"));
  EXPECT_FALSE(Shown("Strip.4/Solved"));
  EXPECT_EQ(Object("Strip.1").GetComponent<engine::Image>()->sprite, &looks::kStripSolved);
  EXPECT_EQ(Object("Strip.2").GetComponent<engine::Image>()->sprite, &looks::kStripEntry);
}

// The gift's coins are paid at once; a few coin shapes then fly to the counter, which counts them
// in and pulses as each lands, and nothing of the flight is left behind.
TEST_F(UiManagerTest, TheGiftsCoinsFlyToTheCounterWhichPulsesWhenTheyLand) {
  StoredPreferences::SetInt(pref::FirstTime, 0);  // a first run: the first clear opens the gift
  Open(0);
  auto flying = [this] {
    int n = 0;
    for (auto* o : Object("GameCanvas").children()) n += o->name == "FlyingCoin" && !o->destroyed();
    return n;
  };
  double t0 = now();
  screen.ui->OnGameOver(1);
  RunUntil(t0 + UiManager::kClearedStepWait + UiManager::kGiftDelay + 0.02);
  EXPECT_EQ(gm->Coin(), 5 + UiManager::kGiftCoins);
  EXPECT_EQ(Text("Coins"), "5");  // paid, not landed
  EXPECT_EQ(flying(), UiManager::kMostFlyingCoins);
  EXPECT_FLOAT_EQ(Object("Coins").localScale.x, 1);  // not before they land
  float largest = 1;
  std::vector<std::string> counted{"5"};
  for (int frame = 0; frame < 90; ++frame) {  // the last coin lands after 0.78 s, its pulse takes 0.3 s
    Frames(1);
    largest = std::max(largest, Object("Coins").localScale.x);
    if (Text("Coins") != counted.back()) counted.push_back(Text("Coins"));
  }
  // A coin shape carries four of the twenty: the counter steps up as each lands.
  EXPECT_EQ(counted, (std::vector<std::string>{"5", "9", "13", "17", "21", "25"}));
  EXPECT_GT(largest, 1.1f);
  EXPECT_EQ(flying(), 0);
  EXPECT_FLOAT_EQ(Object("Coins").localScale.x, 1);
}

// The bar fills on from where it stood, its percent counting along with it.
TEST_F(UiManagerTest, AFirstClearAddsAFifthAndTweensTheBar) {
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
  EXPECT_FLOAT_EQ(screen.ui->GiftProgress(), 0.6f);
  // Claimed in the frame the share is given: the two land together.
  EXPECT_TRUE(SavingManager::Instance()->data.levelProggress[0].claimed);

  RunUntil(t0 + 0.35 - 1.0 / 60);
  EXPECT_EQ(Text("CoinsEarned"), "");
  RunUntil(t0 + 0.35);
  EXPECT_EQ(Text("CoinsEarned"), "5");  // the letters of "sable"
  RunUntil(t0 + 0.5);
  EXPECT_GT(Fill("GiftFill"), 0.4f);
  EXPECT_LT(Fill("GiftFill"), 0.6f);
  EXPECT_EQ(Text("GiftPercent"), UiManager::PercentText(Fill("GiftFill")));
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

TEST_F(UiManagerTest, AFullBarOpensTheGiftOneSecondAfterStepTwo) {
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

TEST_F(UiManagerTest, BeforeTheTutorialIsDoneEveryClearFillsTheBar) {
  StoredPreferences::SetFloat(pref::GiftProgress, 0.0f);
  Open(0);
  double t0 = now();
  screen.ui->OnGameOver(1);
  RunUntil(t0 + 1.0);
  EXPECT_EQ(Text("GiftPercent"), "100%");
  RunUntil(t0 + 1.35);
  EXPECT_TRUE(Shown("GiftPanel"));
  EXPECT_EQ(gm->Coin(), 25);
}

TEST_F(UiManagerTest, AClaimedPuzzleShowsTheStoredProgressAtOnceAndEarnsNothing) {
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

TEST_F(UiManagerTest, TheVerticalWordAppearsOneTileEveryFifthOfASecond) {
  progress[0] = Claimed(1);  // the claimed path starts the tiles at once
  Open(0);
  double t0 = now();
  screen.ui->OnGameOver(1);
  for (int i = 0; i < 5; ++i) {
    RunUntil(t0 + 0.2 * i);
    ASSERT_EQ(TileCount(), static_cast<size_t>(i + 1)) << "at " << 0.2 * i << " s";
    engine::GameObject* tile = Object("VerticalWord").children().back();
    EXPECT_FLOAT_EQ(tile->localScale.x, 3.0f);
    EXPECT_EQ(tile->GetComponentInChildren<engine::Text>()->text, std::string(1, "sable"[i]));
  }
  RunUntil(t0 + 2);
  EXPECT_EQ(TileCount(), 5u);
  for (auto* tile : Object("VerticalWord").children()) EXPECT_FLOAT_EQ(tile->localScale.x, 1.0f);
}

TEST_F(UiManagerTest, AMissingRecordIsAFirstClearThatClaimsNothing) {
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

TEST_F(UiManagerTest, ShowLockedStaysUpUntilOneSecondAfterTheLastCall) {
  Open(0);
  double t0 = now();
  screen.ui->ShowLocked("first");
  RunUntil(t0 + 0.5);
  screen.ui->ShowLocked("second");
  RunUntil(t0 + 1.2);
  EXPECT_TRUE(Shown("LockedMessage"));
  EXPECT_EQ(Text("LockedText"), "second");
  RunUntil(t0 + 1.5 - 1.0 / 60);
  EXPECT_TRUE(Shown("LockedMessage"));
  RunUntil(t0 + 1.5);
  EXPECT_FALSE(Shown("LockedMessage"));
}

TEST_F(UiManagerTest, ContinueAdvancesThePuzzleWhileHomeKeepsItAndReportsProgress) {
  progress[4].wordData = {WordData("sun", {0}, 0.5f)};
  Open(4);
  screen.ui->Continue();
  EXPECT_EQ(engine().pendingScene(), 1);
  EXPECT_EQ(gm->PuzzleIndex(), 5);

  Open(4);
  screen.ui->Home();
  EXPECT_EQ(engine().pendingScene(), 1);
  EXPECT_EQ(gm->PuzzleIndex(), 4);
  EXPECT_EQ(analytics->reports.back().kind, "finish");
  EXPECT_FLOAT_EQ(analytics->reports.back().score, 0.5f);
}

TEST(UiManagerPercentTest, TruncatesTowardZero) {
  EXPECT_EQ(UiManager::PercentText(0.2f), "20%");
  EXPECT_EQ(UiManager::PercentText(0.6f), "60%");
  EXPECT_EQ(UiManager::PercentText(0.999f), "99%");
  EXPECT_EQ(UiManager::PercentText(1.0f), "100%");
}

TEST_F(EngineTest, GiftProgressIsClampedOnEveryWrite) {
  UiManager ui;
  EXPECT_EQ(ui.GiftProgress(), 0.0f);
  ui.SetGiftProgress(1.4f);
  EXPECT_EQ(StoredPreferences::GetFloat(pref::GiftProgress), 1.0f);
  ui.SetGiftProgress(-0.3f);
  EXPECT_EQ(StoredPreferences::GetFloat(pref::GiftProgress), 0.0f);
}

}  // namespace

namespace {

// The strip's gift (a bonus puzzle) is explained the first time a strip shows one, until the
// player's first touch or key, and never again.
TEST_F(UiManagerTest, TheFirstStripWithAGiftSaysWhatItIsOnce) {
  Open(2);  // puzzles 1 to 5: no gift on the strip
  EXPECT_FALSE(Shown("StripTip"));
  Load(1);
  Open(6);  // puzzles 6 to 10: the gift on 8
  EXPECT_TRUE(Shown("PuzzleStrip/Bonus"));
  EXPECT_TRUE(Shown("StripTip"));
  EXPECT_NE(Text("StripTip/Text").find("gift"), std::string::npos);
  RunUntil(now() + 10);
  EXPECT_TRUE(Shown("StripTip"));  // no timer takes it away
  engine().input().QueueKey({engine::Key::Letter, 'a'});
  Frames(1);
  EXPECT_FALSE(Shown("StripTip"));
  Load(1);
  Open(7);
  EXPECT_TRUE(Shown("PuzzleStrip/Bonus"));
  EXPECT_FALSE(Shown("StripTip"));
}

}  // namespace
