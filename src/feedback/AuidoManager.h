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
  // The big moments: one rising note per row of the vertical reveal (the last repeats for longer
  // words), the cleared screen, the gift opening, coins reaching the counter, a tap on a lock.
  std::vector<engine::AudioClip> reveal;
  engine::AudioClip cleared, gift, coin, locked;
  std::vector<engine::Toggle*> toggles;

  bool Sound() const;
  void SetSound(bool on);

  void OnLetterPressed() { Play(pop); }
  void OnKeyPressed() { Play(key); }
  void OnSubmitPressed() { Play(onCorrect); }
  void OnWrong() { Play(onWrong); }
  void OnRevealRow(int row);
  void OnCleared() { Play(cleared); }
  void OnGiftOpened() { Play(gift); }
  void OnCoinsArrived() { Play(coin); }
  void OnLockedTap() { Play(locked); }
  // Flips the sound switch (the name is the one the switch controls are wired to).
  void ToggleHaptic() { SetSound(!Sound()); }

  void Start() override;

 private:
  void Play(const engine::AudioClip& clip);
};
