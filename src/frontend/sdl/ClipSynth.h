// The game's four sound effects, synthesised at start from short envelopes on sines and noise, so
// no sound files ship: "pop" (a soft pop when a tile is selected), "key" (a key click), "correct"
// (a bright rising chord) and "wrong" (a low buzz). Returns mono samples in [-1, 1] at the given
// rate, a new vector the caller owns; empty for a name it does not know. Pure and deterministic;
// SdlAudio calls it once per clip when sound starts.
#pragma once
#include <string>
#include <vector>

namespace sdlfront {

class ClipSynth {
 public:
  static const std::vector<std::string>& Names();
  static std::vector<float> Render(const std::string& name, int sampleRate);

 private:
  static std::vector<float> Pop(int rate);
  static std::vector<float> Key(int rate);
  static std::vector<float> Correct(int rate);
  static std::vector<float> Wrong(int rate);
};

}  // namespace sdlfront
