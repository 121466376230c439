#include "screens/CoinCounter.h"

#include <gtest/gtest.h>

#include "screens/GameScreenFixture.h"

namespace {

using CoinCounterTest = GameScreenTest;

// The gift's coins are paid at once; a few coin shapes then fly to the counter, which counts them
// in and pulses as each lands, and nothing of the flight is left behind.
TEST_F(CoinCounterTest, TheGiftsCoinsFlyToTheCounterWhichPulsesWhenTheyLand) {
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
  EXPECT_EQ(gm->Coin(), 5 + GiftBar::kGiftCoins);
  EXPECT_EQ(Text("Coins"), "5");  // paid, not landed
  EXPECT_EQ(flying(), CoinCounter::kMostFlyingCoins);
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

}  // namespace
