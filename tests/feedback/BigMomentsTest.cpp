// The big moments of a puzzle each ask for their own sound and haptic, and the switches silence them.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "engine/Ui.h"
#include "screens/PoweUpDisplay.h"
#include "screens/UiManager.h"

namespace {

using BigMomentsTest = GameTest;

// Whether `wanted` appears in `played` in this order, other sounds between them allowed.
bool InOrder(const std::vector<std::string>& played, const std::vector<std::string>& wanted) {
  auto at = played.begin();
  for (const std::string& name : wanted) {
    at = std::find(at, played.end(), name);
    if (at == played.end()) return false;
    ++at;
  }
  return true;
}

std::vector<std::string> Moments(const std::vector<std::string>& played) {
  std::vector<std::string> out;
  for (const std::string& name : played)
    if (name.rfind("reveal.", 0) == 0 || name == "cleared" || name == "gift" || name == "coin" || name == "locked")
      out.push_back(name);
  return out;
}

TEST_F(BigMomentsTest, RevealClearGiftCoinsAndLocksEachSoundAndTheSwitchSilencesThem) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "sound on" : "sound off");
    StoredPreferences::SetInt(pref::Sound, on ? 1 : 0);
    StoredPreferences::SetFloat(pref::GiftProgress, 0);  // a first run: the first clear opens the gift
    if (driver) engine().LoadScene(1), driver->Frames(1);
    Open();
    sounds->played.clear();
    // A tap on a locked power-up.
    auto* ui = engine().scene()->FindObjectOfType<UiManager>();
    ASSERT_TRUE(ui->_unlockRandomLetters->IsLocked());
    driver->Tap(ui->_unlockRandomLetters->_bar->gameObject().GetComponent<engine::RectTransform>()->worldRect().center());
    driver->SolvePuzzle();
    driver->Wait(5);
    if (on) {
      EXPECT_TRUE(InOrder(sounds->played, {"locked", "coin", "reveal.1", "reveal.2", "reveal.3", "cleared", "gift", "coin"}))
          << ::testing::PrintToString(sounds->played);
    } else {
      EXPECT_TRUE(Moments(sounds->played).empty()) << ::testing::PrintToString(sounds->played);
    }
  }
}

// Through HapticManager: a selection tick per key press, an error for a wrong row, a success for
// each solved row, a heavy impact for the cleared puzzle and another for the gift.
TEST_F(BigMomentsTest, KeysRowsTheClearAndTheGiftEachAskForTheirHapticAndTheSwitchSilencesThem) {
  using K = engine::HapticCall;
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "haptics on" : "haptics off");
    StoredPreferences::SetInt(pref::Haptic, on ? 1 : 0);
    StoredPreferences::SetFloat(pref::GiftProgress, 0);  // a first run: the first clear opens the gift
    if (driver) engine().LoadScene(1), driver->Frames(1);
    Open(on ? 0 : 1);  // a fresh puzzle each time
    haptics->requests.clear();
    driver->Type(on ? "xxx" : "xxxxx");  // wrong: a key tick each, then the error
    driver->Wait(2);
    auto count = [&](K call, int value) {
      return std::count(haptics->requests.begin(), haptics->requests.end(), std::pair{call, value});
    };
    EXPECT_EQ(count(K::Selection, 0), on ? 3 : 0);  // none when off
    EXPECT_EQ(count(K::Notification, 2), on ? 1 : 0);
    haptics->requests.clear();
    std::string played = driver->SolvePuzzle();
    driver->Wait(5);
    long keys = 0;
    for (size_t at = played.find("key "); at != std::string::npos; at = played.find("key ", at + 1)) ++keys;
    EXPECT_EQ(count(K::Notification, 0), on ? 3 : 0);  // three rows
    EXPECT_EQ(count(K::Impact, 2), on ? 2 : 0);        // the clear and the gift
    EXPECT_EQ(count(K::Selection, 0), on ? keys : 0);  // one per key the player pressed
    EXPECT_GT(keys, 0);
    if (!on) {
      EXPECT_TRUE(haptics->requests.empty());
    }
  }
}

}  // namespace
