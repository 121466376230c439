/*
 * Checks for Escape on each update and does nothing while `onBack` is unset.
 */
#include "screens/BackKey.h"

#include "engine/Engine.h"

void BackKey::Update() {
  if (onBack && engine::Engine::Get().input().GetKeyDown(engine::Key::Escape)) onBack();
}
