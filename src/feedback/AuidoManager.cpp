/*
 * Plays effects behind a stored on/off switch. Start brings the toggles and the audio output in
 * line with it, then a coroutine synthesises missing clips; Play makes any it has not reached.
 */
#include "feedback/AuidoManager.h"

#include <algorithm>

#include "core/StoredPreferences.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "feedback/ClipSynth.h"

bool AuidoManager::Sound() const { return StoredPreferences::GetInt(pref::Sound) == 1; }

void AuidoManager::SetSound(bool on) {
  StoredPreferences::SetInt(pref::Sound, on ? 1 : 0);
  engine::Engine::Get().audio().SetSwitchedOn(on);
}

void AuidoManager::Start() {
  for (auto* t : toggles)
    if (t) t->SetIsOnWithoutNotify(Sound());
  engine::Engine::Get().audio().SetSwitchedOn(Sound());
  StartCoroutine(MakeClips());
}

std::vector<engine::AudioClip*> AuidoManager::Clips() {
  std::vector<engine::AudioClip*> all{&key, &pop, &onCorrect, &onWrong};
  for (auto& r : reveal) all.push_back(&r);
  for (auto* c : {&cleared, &gift, &coin, &locked}) all.push_back(c);
  return all;
}

engine::Sequence AuidoManager::MakeClips() {
  // The pointers into `reveal` are held across the waits, so that vector must not be resized until
  // the coroutine ends.
  for (engine::AudioClip* clip : Clips()) {
    if (clip->pcm || clip->name.empty()) continue;
    co_await engine::Wait{kMakeEvery};
    Make(*clip);
  }
}

void AuidoManager::Make(engine::AudioClip& clip) {
  if (!clip.pcm && !clip.name.empty()) clip = ClipSynth::Clip(clip.name);
}

void AuidoManager::OnRevealRow(int row) {
  if (reveal.empty() || row < 0) return;
  // With eight clips, row 10 plays index 7. A negative row, cast to size_t, would land there too,
  // hence the check above.
  Play(reveal[std::min(static_cast<size_t>(row), reveal.size() - 1)]);
}

void AuidoManager::Play(engine::AudioClip& clip) {
  if (!Sound()) return;
  Make(clip);
  engine::Engine::Get().audio().PlayClipAtPoint(clip, {0, 0, 0}, 1.0f);
}
