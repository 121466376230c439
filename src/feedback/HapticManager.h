// Haptic feedback with its on/off switch ("Haptic"), passed to NativeHaptics. Every impact asks
// for the light impact, whatever its name.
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
  void ToggleHaptic() { SetHaptic(!Haptic()); }

  void Start() override;
};
