/*
 * Prices, unlocks and refreshes the power-up buttons, and switches which power-up is armed.
 */
#include "screens/PowerUpButtons.h"

#include "core/GameManager.h"
#include "screens/PoweUpDisplay.h"

void PowerUpButtons::SetUp() {
  GameManager* gm = GameManager::Instance();
  for (const PowerUpKind& kind : PowerUps()) buttons[Slot(kind.id)]->SetUp(kind.key, kind.price);
  // Unlocking comes second because each button's SetUp ends locked.
  for (const PowerUpKind& kind : PowerUps())
    if (gm->PuzzleIndex() >= gm->levelToUnlock[Slot(kind.id)]) buttons[Slot(kind.id)]->Unlock();
}

void PowerUpButtons::Refresh() {
  for (PoweUpDisplay* button : buttons)
    if (button) button->UpdateDislay();
}

bool PowerUpButtons::Press(PowerUp id) {
  GameManager* gm = GameManager::Instance();
  // Read before the reset, so that pressing the armed power-up again leaves it disarmed.
  const bool wasArmed = gm->IsArmed(id);
  gm->ResetPowerUps();
  if (wasArmed) return false;
  gm->Arm(id);
  return true;
}
