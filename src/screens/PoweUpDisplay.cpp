#include "screens/PoweUpDisplay.h"

#include "core/GameManager.h"
#include "core/StoredPreferences.h"
#include "engine/ReferenceCheck.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"

void PoweUpDisplay::SetUp(const std::string& powerName, int startCount) {
  _powerUpName = powerName;
  StoredPreferences::SetInt(powerName, startCount);
  UpdateDislay();
  Lock();
}

// The overlay's own flag decides, not its parents': a button refreshed while its panel is hidden
// (the gift pays out on the cleared screen) must stay locked.
bool PoweUpDisplay::IsLocked() const { return _bar->gameObject().activeSelf() && _bar->enabled; }

void PoweUpDisplay::UpdateDislay() {
  if (IsLocked()) return;
  int price = StoredPreferences::GetInt(_powerUpName);
  _priceDisplay->text = std::to_string(price);
  if (price > GameManager::Instance()->Coin()) {
    _button->interactable = false;
    return;
  }
  _button->interactable = true;
  _bar->gameObject().SetActive(false);
  _bar->fillAmount = 0;
}

// The icon stays, dimmed under the lock, so that a player sees what is to come.
void PoweUpDisplay::Lock() {
  _bar->gameObject().SetActive(true);
  if (auto* badge = _priceDisplay->gameObject().parent()) badge->SetActive(false);
  _button->interactable = false;
}

void PoweUpDisplay::Unlock() {
  if (auto* badge = _priceDisplay->gameObject().parent()) badge->SetActive(true);
  _icon->gameObject().SetActive(true);
  _bar->gameObject().SetActive(false);
  UpdateDislay();
}

void PoweUpDisplay::CheckReferences(engine::ReferenceCheck& check) const {
  check.Require(_priceDisplay, "_priceDisplay");
  check.Require(_bar, "_bar");
  check.Require(_icon, "_icon");
  check.Require(_button, "_button");
}
