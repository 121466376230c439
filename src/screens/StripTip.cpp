/*
 * Shows the tip once per stored flag, which is written only when a tip exists, and hides it in
 * Update at the next mouse press or key down.
 */
#include "screens/StripTip.h"

#include "core/StoredPreferences.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "screens/Motion.h"

void StripTip::ShowOnce() {
  if (!tip || StoredPreferences::GetInt(pref::BonusTipSeen) != 0) return;
  StoredPreferences::SetInt(pref::BonusTipSeen, 1);
  motion::EaseIn(*tip);
  tip->SetActive(true);
}

void StripTip::Update() {
  if (!tip || !tip->activeSelf()) return;
  const engine::Input& input = engine::Engine::Get().input();
  if (input.GetMouseButtonDown(0) || !input.keysDown().empty()) tip->SetActive(false);
}
