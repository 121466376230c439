// The game's sound effects, synthesised from short envelopes on sines and noise, so no sound
// files ship: "pop" (a soft pop when a tile is selected), "key" (a key click), "correct" (a bright
// rising chord), "wrong" (a low buzz), "reveal.1" to "reveal.8" (one bell per row of the vertical
// reveal, each a step higher), "cleared" (a short fanfare), "gift" (a sparkle), "coin" (a ping as
// coins land) and "locked" (a muted knock). Render returns mono samples in [-1, 1] at the given rate,
// a new vector the caller owns; empty for a name it does not know. Clip returns the named clip at
// kRate, rendered once per run and shared after (the scenes configure AuidoManager with it); a
// platform's audio output converts it to its device. Pure and deterministic; main thread.
#pragma once
#include <string>
#include <vector>

#include "engine/Audio.h"

class ClipSynth {
 public:
  static constexpr int kRate = 44100;
  static const std::vector<std::string>& Names();
  static std::vector<float> Render(const std::string& name, int sampleRate);
  static engine::AudioClip Clip(const std::string& name);

 private:
  static std::vector<float> Pop(int rate);
  static std::vector<float> Key(int rate);
  static std::vector<float> Correct(int rate);
  static std::vector<float> Wrong(int rate);
  static std::vector<float> Reveal(int step, int rate);
  static std::vector<float> Cleared(int rate);
  static std::vector<float> Gift(int rate);
  static std::vector<float> Coin(int rate);
  static std::vector<float> Locked(int rate);
};
