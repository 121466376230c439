// Sound as the game sees it: named clips played once, fire and forget, at a point. Front ends
// implement AudioOut; RecordingAudio keeps what was played, for tests and the headless driver.
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct AudioClip {
  std::string name;
};

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void PlayClipAtPoint(const AudioClip& clip, Vector3 position, float volume) = 0;
};

class RecordingAudio : public AudioOut {
 public:
  void PlayClipAtPoint(const AudioClip& clip, Vector3, float) override { played.push_back(clip.name); }
  std::vector<std::string> played;
};

}  // namespace engine
