// Sound as the game sees it: named clips of PCM samples that the game makes and owns, played once,
// fire and forget, at a point. The platform's AudioOut plays a clip's samples (converting them to
// its device); RecordingAudio keeps the names of what was played, for tests and the headless
// driver. A clip's buffer is shared and never changes once made, so an output may key its
// converted copy on it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Mono samples in [-1, 1].
struct PcmBuffer {
  int sampleRate = 0;
  std::vector<float> samples;
};

struct AudioClip {
  std::string name;
  std::shared_ptr<const PcmBuffer> pcm;  // null: a clip with nothing to play (said once in the log)
};

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void PlayClipAtPoint(const AudioClip& clip, Vector3 position, float volume) = 0;
  // The game's sound switch, told at start and on every change: while it is off no clip is played,
  // and an output may let its device rest (or ignore it).
  virtual void SetSwitchedOn(bool) {}
};

class RecordingAudio : public AudioOut {
 public:
  void PlayClipAtPoint(const AudioClip& clip, Vector3, float) override { played.push_back(clip.name); }
  void SetSwitchedOn(bool on) override { switchedOn = on; }
  std::vector<std::string> played;
  bool switchedOn = true;
};

}  // namespace engine
