#include "frontend/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "frontend/sdl/ClipSynth.h"

namespace sdlfront {

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 512;  // about 12 ms: a tap is heard with the touch
constexpr int kVoices = 16;         // overlapping playbacks
}  // namespace

SdlAudio::SdlAudio() {
  if (!Open()) engine::Log(std::string("Sound is off: no audio device could be opened (") + SDL_GetError() + ")");
}

bool SdlAudio::Open() {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) return false;
  open_ = true;
  Mix_AllocateChannels(kVoices);
  int rate = kRate, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&rate, &format, &channels);
  Synthesise(rate, format, channels);
  return true;
}

void SdlAudio::Synthesise(int rate, Uint16 format, int channels) {
  for (const std::string& name : ClipSynth::Names()) {
    std::vector<float> samples = ClipSynth::Render(name, rate);
    std::vector<Sint16> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float s) { return static_cast<Sint16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)); });
    // Convert mono 16-bit into whatever the device took.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, format, static_cast<Uint8>(channels), rate) < 0) continue;
    Clip clip;
    cvt.len = static_cast<int>(pcm.size() * sizeof(Sint16));
    clip.bytes.resize(static_cast<size_t>(cvt.len) * std::max(1, cvt.len_mult));
    std::memcpy(clip.bytes.data(), pcm.data(), static_cast<size_t>(cvt.len));
    cvt.buf = clip.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) continue;
    clip.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    clip.chunk = Mix_QuickLoad_RAW(clip.bytes.data(), static_cast<Uint32>(clip.bytes.size()));
    if (clip.chunk) clips_[name] = std::move(clip);
  }
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlAudio::clips() const {
  std::vector<std::string> names;
  for (auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

void SdlAudio::PlayClipAtPoint(const engine::AudioClip& clip, engine::Vector3, float volume) {
  if (!open_) return;
  auto it = clips_.find(clip.name);
  if (it == clips_.end()) {
    if (unknown_.insert(clip.name).second) engine::Log("No sound for the clip \"" + clip.name + "\"");
    return;
  }
  int channel = Mix_PlayChannel(-1, it->second.chunk, 0);
  if (channel < 0) return;  // every voice busy: this one is dropped
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  ++started_;
}

}  // namespace sdlfront
