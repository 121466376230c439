// The engine's sound output on SDL_mixer. At start it opens the audio device and synthesises the
// game's clips (ClipSynth); PlayClipAtPoint then starts an independent playback of the clip named
// by the game, so quick repeats overlap. The position is ignored: the game is flat and plays at
// the origin. When no device opens the game runs silent and says so once in the log; an unknown
// clip name is logged once and otherwise ignored. It starts and stops SDL's audio subsystem
// itself. Owned by the Engine (Engine::SetAudio); made and used on the main thread.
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
  // Clip names ready to play.
  std::vector<std::string> clips() const;
  // Playbacks started since the device opened.
  long started() const { return started_; }

  void PlayClipAtPoint(const engine::AudioClip& clip, engine::Vector3 position, float volume) override;

 private:
  struct Clip {
    std::vector<Uint8> bytes;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  bool Open();
  void Synthesise(int rate, Uint16 format, int channels);

  bool subsystem_ = false;
  bool open_ = false;
  std::map<std::string, Clip> clips_;
  std::set<std::string> unknown_;
  long started_ = 0;
};

}  // namespace sdlfront
