// Haptic feedback with its on/off switch ("Haptic"), passed to NativeHaptics: a selection tick for
// a key press, error and success for a wrong and a solved row, the heavy impact for a cleared
// puzzle and the gift.
#pragma once
#include <vector>

#include "core/Singleton.h"

namespace engine { class Toggle; }

class HapticManager : public Singleton<HapticManager> {
 public:
  std::vector<engine::Toggle*> toggles;

  bool Haptic() const;
  void SetHaptic(bool on);

  void Light();
  void Medium();
  void Heavy();
  void Failure();
  void Success();
  void Selection();
  void ToggleHaptic() { SetHaptic(!Haptic()); }

  void Start() override;
};
