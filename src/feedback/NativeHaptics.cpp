#include "feedback/NativeHaptics.h"

NativeHaptics::Backend& NativeHaptics::backend() {
  static Backend b;
  return b;
}

void NativeHaptics::SetBackend(Backend b) { backend() = std::move(b); }

void NativeHaptics::Notification(NotificationFeedback feedback) {
  if (backend()) backend()(Kind::Notification, static_cast<int>(feedback));
}

void NativeHaptics::Impact(ImpactFeedback feedback) {
  if (backend()) backend()(Kind::Impact, static_cast<int>(feedback));
}

void NativeHaptics::Selection() {
  if (backend()) backend()(Kind::Selection, 0);
}

bool NativeHaptics::IsSupported() { return static_cast<bool>(backend()); }
