// Sound effects with their on/off switch ("Sound"). Each play reads the switch anew and starts an
// independent fire-and-forget playback at the world origin. A clip configured by its name alone
// (no samples) is one of ClipSynth's, made in the frames after the start, one a frame, so that the
// first frame does not wait for the synthesis, or at once if it is played before then.
#pragma once
#include <vector>

#include "core/Singleton.h"
#include "engine/Audio.h"
#include "engine/Sequence.h"

namespace engine { class Toggle; }

class AuidoManager : public Singleton<AuidoManager> {
 public:
  engine::AudioClip pop, key, onCorrect, onWrong;
  // The big moments: one rising note per row of the vertical reveal (the last repeats for longer
  // words), the cleared screen, the gift opening, coins reaching the counter, a tap on a lock.
  std::vector<engine::AudioClip> reveal;
  engine::AudioClip cleared, gift, coin, locked;
  std::vector<engine::Toggle*> toggles;
  // Seconds between the clips made after the start: about one a frame.
  static constexpr float kMakeEvery = 0.02f;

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
  void Play(engine::AudioClip& clip);
  std::vector<engine::AudioClip*> Clips();
  engine::Sequence MakeClips();
  static void Make(engine::AudioClip& clip);
};
