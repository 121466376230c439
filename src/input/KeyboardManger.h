// The on-screen keyboard: at start it hands the 26 letters out, in QWERTY order, to the first 26
// keys found under it (hierarchy order) and connects every key to the InputManager; afterwards it
// switches keys off and on for the disable-unused-keys power-up, and rests (dims) while the input
// controller says letters would be dropped. No per-frame work.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ui.h"

class KeyScript;

class KeyboardManger : public engine::Component {
 public:
  std::array<std::string, 26> keys{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "a", "s", "d",
                                   "f", "g", "h", "j", "k", "l", "z", "x", "c", "v", "b", "n", "m"};
  std::vector<KeyScript*> _keyButtons;
  KeyScript* backSpace = nullptr;
  // Dims the keys while they rest (the selected row shows a wrong try); optional.
  engine::DimGroup* resting = nullptr;
  static constexpr float kWakeScale = 0.96f, kWakeTime = 0.15f;

  void CheckReferences(engine::ReferenceCheck& check) const override;
  void Start() override;
  void EnableAll();
  void DisableExtra(const std::string& word);
  // Rests the keyboard (dimmed) or wakes it, with a small rise so that its return is seen.
  void SetResting(bool rest);
  bool IsResting() const { return resting && resting->dimmed; }
  // The key that types `letter`, or null.
  KeyScript* KeyFor(const std::string& letter) const;
};
