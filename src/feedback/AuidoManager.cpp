#include "feedback/AuidoManager.h"

#include "core/StoredPreferences.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

bool AuidoManager::Sound() const { return StoredPreferences::GetInt(pref::Sound) == 1; }

void AuidoManager::SetSound(bool on) {
  StoredPreferences::SetInt(pref::Sound, on ? 1 : 0);
  engine::Engine::Get().audio().SetSwitchedOn(on);
}

void AuidoManager::Start() {
  for (auto* t : toggles)
    if (t) t->SetIsOnWithoutNotify(Sound());
  engine::Engine::Get().audio().SetSwitchedOn(Sound());
}

void AuidoManager::Play(const engine::AudioClip& clip) {
  if (!Sound()) return;
  engine::Engine::Get().audio().PlayClipAtPoint(clip, {0, 0, 0}, 1.0f);
}
