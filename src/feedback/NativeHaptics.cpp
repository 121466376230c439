/*
 * Funnels the typed calls through one helper that looks for an engine first, so they can be made
 * before one exists.
 */
#include "feedback/NativeHaptics.h"

#include "engine/Engine.h"

namespace {
// The kind gives `value` its meaning: 0 is Light for an impact, Success for a notification.
void Request(engine::HapticCall call, int value) {
  if (engine::Engine::Exists()) engine::Engine::Get().platform().haptics().Request(call, value);
}
}  // namespace

void NativeHaptics::Notification(NotificationFeedback feedback) {
  Request(Kind::Notification, static_cast<int>(feedback));
}

void NativeHaptics::Impact(ImpactFeedback feedback) { Request(Kind::Impact, static_cast<int>(feedback)); }

void NativeHaptics::Selection() { Request(Kind::Selection, 0); }

bool NativeHaptics::IsSupported() {
  return engine::Engine::Exists() && engine::Engine::Get().platform().haptics().supported();
}
