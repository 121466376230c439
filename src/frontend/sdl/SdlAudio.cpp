/*
 * Plays clips as independent mixer channels. Opening records the format the device really took,
 * and a clip's first playback converts its samples to that format and caches the result under the
 * buffer's address. Later playbacks go straight from the cache to a free channel. When opening
 * fails, open_ stays false and playing does nothing.
 */
#include "frontend/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace sdlfront {

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 512;  // about 12 ms: a tap is heard with the touch
constexpr int kVoices = 16;         // overlapping playbacks
}  // namespace

SdlAudio::SdlAudio() {
  if (!Open()) engine::Log(std::string("Sound is off: no audio device could be opened (") + SDL_GetError() + ")");
}

bool SdlAudio::playing() const { return open_ && Mix_Playing(-1) > 0; }

bool SdlAudio::Open() {
  // Noted apart from open_, because the subsystem may start and the device still fail; the
  // destructor undoes just what succeeded.
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) return false;
  open_ = true;
  Mix_AllocateChannels(kVoices);
  rate_ = kRate;
  channels_ = 2;
  format_ = AUDIO_S16SYS;
  // Overwrites the requested values with the actual ones, which Convert must target.
  Mix_QuerySpec(&rate_, &format_, &channels_);
  return true;
}

Mix_Chunk* SdlAudio::Convert(const engine::PcmBuffer& pcm) {
  if (auto it = clips_.find(&pcm); it != clips_.end()) return it->second.chunk;
  std::vector<Sint16> samples(pcm.samples.size());
  std::transform(pcm.samples.begin(), pcm.samples.end(), samples.begin(),
                 [](float s) { return static_cast<Sint16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)); });
  // Mono 16-bit at the clip's rate into whatever the device took.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, pcm.sampleRate, format_, static_cast<Uint8>(channels_), rate_) < 0)
    return nullptr;
  Clip clip;
  cvt.len = static_cast<int>(samples.size() * sizeof(Sint16));
  // SDL converts in place, so the buffer needs room for the largest intermediate step. For
  // instance, 1000 mono samples are 2000 bytes, and a len_mult of 2 reserves 4000.
  clip.bytes.resize(static_cast<size_t>(cvt.len) * std::max(1, cvt.len_mult));
  std::memcpy(clip.bytes.data(), samples.data(), static_cast<size_t>(cvt.len));
  cvt.buf = clip.bytes.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  clip.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  clip.chunk = Mix_QuickLoad_RAW(clip.bytes.data(), static_cast<Uint32>(clip.bytes.size()));
  if (!clip.chunk) return nullptr;
  // Moving the vector keeps its heap block, so the chunk's pointer into it stays valid. Failures
  // return earlier and are not cached.
  return clips_.emplace(&pcm, std::move(clip)).first->second.chunk;
}

SdlAudio::~SdlAudio() {
  if (open_) {
    // Playback stops before the chunks go, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [pcm, clip] : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayClipAtPoint(const engine::AudioClip& clip, engine::Vector3, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = clip.pcm && !clip.pcm->samples.empty() ? Convert(*clip.pcm) : nullptr;
  if (!chunk) {
    // A failed conversion ends here too; the set keeps repeats of one name out of the log.
    if (unknown_.insert(clip.name).second) engine::Log("No sound for the clip \"" + clip.name + "\"");
    return;
  }
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return;  // every voice busy: this one is dropped
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  ++started_;
}

}  // namespace sdlfront
