// Thin static bridge to the device's haptic service: each call passes the kind and its integer
// value on to the running engine's platform (Platform::haptics) and returns at once. Where the
// platform has no haptics (every front end we ship today) nothing happens and IsSupported is
// false. Main thread; without a running engine every call does nothing.
#pragma once
#include "engine/Platform.h"

class NativeHaptics {
 public:
  enum class ImpactFeedback { Light = 0, Medium = 1, Heavy = 2 };
  enum class NotificationFeedback { Success = 0, Warning = 1, Error = 2 };
  using Kind = engine::HapticCall;

  static void Notification(NotificationFeedback feedback);
  static void Impact(ImpactFeedback feedback);
  static void Selection();
  static bool IsSupported();
};
