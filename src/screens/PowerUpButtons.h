// The in-game screen's power-up buttons, one per row of the power-up table: priced and unlocked
// by puzzle number at the start, refreshed with the coins, and a press that arms its power-up
// or, when it is the armed one already, disarms it without payment. Held by UiManager, whose
// `powerUps` and named buttons are views of `buttons`; the scene configures them. Main thread only.
#pragma once
#include <array>

#include "core/PowerUps.h"

class PoweUpDisplay;

class PowerUpButtons {
 public:
  std::array<PoweUpDisplay*, kPowerUpCount> buttons{};

  // Writes each row's price under its key, then unlocks the rows the puzzle number has reached
  // (GameManager::levelToUnlock), in table order.
  void SetUp();
  // Each configured button's price and pressability, from the stored price and the coins.
  void Refresh();
  // Only one is armed at a time: pressing another switches to it. True when `id` is armed now.
  static bool Press(PowerUp id);
};
