/*
 * Gates each haptic request behind one stored switch, read afresh every time, so a change takes
 * effect at the next request.
 */
#include "feedback/HapticManager.h"

#include "core/StoredPreferences.h"
#include "engine/Ui.h"
#include "feedback/NativeHaptics.h"

// Only a stored 1 means on; any other value reads as off.
bool HapticManager::Haptic() const { return StoredPreferences::GetInt(pref::Haptic) == 1; }

// Writes the preference alone; controls in toggles keep their state.
void HapticManager::SetHaptic(bool on) { StoredPreferences::SetInt(pref::Haptic, on ? 1 : 0); }

void HapticManager::Start() {
  // Without notifying, since a listener that flips the switch would undo the value being shown.
  for (auto* t : toggles)
    if (t) t->SetIsOnWithoutNotify(Haptic());
}

void HapticManager::Light() {
  if (Haptic()) NativeHaptics::Impact(NativeHaptics::ImpactFeedback::Light);
}
void HapticManager::Medium() {
  if (Haptic()) NativeHaptics::Impact(NativeHaptics::ImpactFeedback::Medium);
}
void HapticManager::Heavy() {
  if (Haptic()) NativeHaptics::Impact(NativeHaptics::ImpactFeedback::Heavy);
}
void HapticManager::Selection() {
  if (Haptic()) NativeHaptics::Selection();
}
void HapticManager::Failure() {
  if (Haptic()) NativeHaptics::Notification(NativeHaptics::NotificationFeedback::Error);
}
void HapticManager::Success() {
  if (Haptic()) NativeHaptics::Notification(NativeHaptics::NotificationFeedback::Success);
}
