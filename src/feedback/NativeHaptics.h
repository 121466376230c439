// Thin static bridge to the device's haptic service. Every call returns at once. Without a
// platform backend (the default on every front end we ship) it does nothing and IsSupported is
// false; a front end may install a backend that maps the kinds to a vibration call.
#pragma once
#include <functional>

class NativeHaptics {
 public:
  enum class ImpactFeedback { Light = 0, Medium = 1, Heavy = 2 };
  enum class NotificationFeedback { Success = 0, Warning = 1, Error = 2 };
  enum class Kind { Notification, Impact, Selection };
  // Receives the kind of call and the feedback's integer value (0 for Selection).
  using Backend = std::function<void(Kind, int)>;

  static void Notification(NotificationFeedback feedback);
  static void Impact(ImpactFeedback feedback);
  static void Selection();
  static bool IsSupported();
  static void SetBackend(Backend backend);

 private:
  static Backend& backend();
};
