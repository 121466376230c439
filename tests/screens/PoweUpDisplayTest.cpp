/*
 * Checks one power-up button through its states: locked, unlocked but too dear, and affordable.
 * SetUp stores the price under the given preference key and leaves the button locked; Unlock opens
 * it, and UpdateDislay then weighs the price against the manager's coins. The fixture wires up a
 * single button, and small readers report its price, overlay, icon and whether it can be pressed.
 */
#include "screens/PoweUpDisplay.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/GameManager.h"
#include "core/StoredPreferences.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"

using namespace engine;

namespace {

// One button built the way a scene builds it: icon, badge holding the price, overlay, button.
class PoweUpDisplayTest : public EngineTest {
 protected:
  GameManager* gm = nullptr;
  PoweUpDisplay* power = nullptr;
  // The button's parent, kept so that a test can hide the button without touching its own active
  // flag.
  GameObject* panel = nullptr;
  GameObject* badge = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    engine().RegisterScene(0, [this](Scene& s) {
      gm = &s.CreateObject("GameManager").AddComponent<GameManager>();
      panel = &s.CreateObject("Panel");
      GameObject& root = s.CreateObject("Power", panel);
      auto& button = root.AddComponent<Button>();
      auto& icon = s.CreateObject("Icon", &root).AddComponent<Image>();
      badge = &s.CreateObject("Badge", &root);
      auto& price = s.CreateObject("Price", badge).AddComponent<engine::Text>();
      auto& bar = s.CreateObject("Lock", &root).AddComponent<Image>();
      power = &root.AddComponent<PoweUpDisplay>([&](PoweUpDisplay& p) {
        p._priceDisplay = &price;
        p._bar = &bar;
        p._icon = &icon;
        p._button = &button;
      });
    });
    engine().LoadScene(0);
    Frames(1);
  }
  std::string price() const { return power->_priceDisplay->text; }
  bool pressable() const { return power->_button->interactable; }
  // Reads the object's own flag, so a hidden panel above it does not change the answer.
  bool overlay() const { return power->_bar->gameObject().activeSelf(); }
  bool icon() const { return power->_icon->gameObject().activeSelf(); }
};

TEST_F(PoweUpDisplayTest, SetUpStoresThePriceOverAnyOldOneAndEndsLocked) {
  // A leftover 9 shows that SetUp overwrites a stored price instead of keeping it.
  StoredPreferences::SetInt(pref::UnlockRandomLetters, 9);
  power->SetUp(pref::UnlockRandomLetters, 3);
  EXPECT_EQ(StoredPreferences::GetInt(pref::UnlockRandomLetters), 3);
  EXPECT_TRUE(power->IsLocked());
  EXPECT_TRUE(overlay());
  EXPECT_TRUE(icon());  // under the lock, dimmed with the button
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_FALSE(pressable());
}

TEST_F(PoweUpDisplayTest, AnUnlockedButtonIsPressableExactlyWhileTheCoinsCoverThePrice) {
  power->SetUp(pref::UnlockRandomLetters, 3);
  gm->SetCoin(2);
  // Unlock alone must fill in the price and judge the coins, as no refresh has been called yet.
  power->Unlock();
  EXPECT_EQ(price(), "3");
  EXPECT_TRUE(icon());
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_FALSE(overlay());
  EXPECT_FALSE(pressable());
  // Coins equal to the price are enough: 3 against 3 opens the button, 2 closes it again.
  gm->SetCoin(3);
  power->UpdateDislay();
  EXPECT_TRUE(pressable());
  EXPECT_EQ(power->_bar->fillAmount, 0.0f);
  gm->SetCoin(2);
  power->UpdateDislay();
  EXPECT_FALSE(pressable());
}

TEST_F(PoweUpDisplayTest, ALockedButtonIgnoresRefreshesEvenWhileItsPanelIsHidden) {
  power->SetUp(pref::UnlockLetter, 1);
  // A marker text: a refresh that got past the lock would replace it with the price, 1.
  power->_priceDisplay->text = "old";
  // With 100 coins against a price of 1, only the lock can keep the button from being pressed.
  gm->SetCoin(100);
  power->UpdateDislay();
  panel->SetActive(false);
  power->UpdateDislay();
  panel->SetActive(true);
  EXPECT_EQ(price(), "old");
  EXPECT_TRUE(overlay());
  EXPECT_EQ(power->_bar->fillAmount, 1.0f);
  EXPECT_FALSE(pressable());

  // The refreshes made under the lock did no lasting harm: Unlock makes the button pressable at
  // once, and Lock takes that and the badge away again.
  power->Unlock();
  EXPECT_TRUE(pressable());
  power->Lock();
  EXPECT_TRUE(power->IsLocked());
  EXPECT_FALSE(pressable());
  EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
