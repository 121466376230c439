// Sound effects with their on/off switch ("Sound"). Each play reads the switch anew and starts an
// independent fire-and-forget playback at the world origin.
#pragma once
#include <vector>

#include "core/Singleton.h"
#include "engine/Audio.h"

namespace engine { class Toggle; }

class AuidoManager : public Singleton<AuidoManager> {
 public:
  engine::AudioClip pop, key, onCorrect, onWrong;
  std::vector<engine::Toggle*> toggles;

  bool Sound() const;
  void SetSound(bool on);

  void OnLetterPressed() { Play(pop); }
  void OnKeyPressed() { Play(key); }
  void OnSubmitPressed() { Play(onCorrect); }
  void OnWrong() { Play(onWrong); }
  // Flips the sound switch (the name is the one the switch controls are wired to).
  void ToggleHaptic() { SetSound(!Sound()); }

  void Start() override;

 private:
  void Play(const engine::AudioClip& clip);
};
