// The platform's sound output on SDL_mixer. At start it opens the audio device; PlayClipAtPoint
// converts a clip's samples (made by the game) to the device's format the first time that clip is
// played, keeps the copy, and starts an independent playback, so quick repeats overlap. The
// position is ignored: the game is flat and plays at the origin. When no device opens the game
// runs silent and says so once in the log; a clip with no samples is logged once and otherwise
// ignored. It starts and stops SDL's audio subsystem itself. Owned by SdlPlatform; made and used on
// the main thread.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace sdlfront {

class SdlAudio : public engine::AudioOut {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return open_; }
  // Clips converted for the device so far.
  size_t converted() const { return clips_.size(); }
  // Playbacks started since the device opened.
  long started() const { return started_; }
  // Whether any playback has not ended yet.
  bool playing() const;

  void PlayClipAtPoint(const engine::AudioClip& clip, engine::Vector3 position, float volume) override;

 private:
  struct Clip {
    std::vector<Uint8> bytes;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  bool Open();
  Mix_Chunk* Convert(const engine::PcmBuffer& pcm);

  bool subsystem_ = false;
  bool open_ = false;
  int rate_ = 0, channels_ = 0;
  Uint16 format_ = 0;
  std::map<const engine::PcmBuffer*, Clip> clips_;  // the game's buffers never change or go away
  std::set<std::string> unknown_;
  long started_ = 0;
};

}  // namespace sdlfront
