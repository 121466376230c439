/*
 * Connects the engine's platform services to SDL. Sound and painting start out absent: StartSound
 * creates the audio device and points the output_ relay at it, and UseRenderer creates the painter
 * once a renderer exists. Until then clips are dropped and painter() returns null. Both platforms
 * here share the font lookup and the screenshot function.
 */
#include "frontend/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cstdlib>

#include "frontend/sdl/FontFinder.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/SdlAudio.h"
#include "frontend/sdl/SdlPainter.h"

namespace sdlfront {

namespace {
std::string Font(engine::FontFace face) {
  const FontFiles& fonts = FindFonts();
  return face == engine::FontFace::Bold ? fonts.bold : fonts.regular;
}
}  // namespace

// analytics_ reads folder_, which is declared before it and so is already set.
SdlPlatform::SdlPlatform(std::string dataFolder) : folder_(std::move(dataFolder)), analytics_(folder_) {}

// Defined here, where SdlAudio and SdlPainter are complete types, as their unique_ptr members
// need.
SdlPlatform::~SdlPlatform() = default;

std::string SdlPlatform::DesktopDataFolder() {
  // An empty variable counts as unset; with neither usable, the folder is relative to the working
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/wordspine";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/wordspine";
  return "wordspine-data";
}

void SdlPlatform::UseRenderer(SDL_Renderer* renderer) {
  painter_.reset();  // its textures belong to the renderer it had
  if (renderer) painter_ = std::make_unique<SdlPainter>(renderer, SdlPainter::Output::Window);
}

engine::Painter* SdlPlatform::painter() { return painter_.get(); }

void SdlPlatform::StartSound() {
  // Flagged first: opening the device queues events of its own, which may ask again.
  if (soundAsked_) return;
  soundAsked_ = true;
  sound_ = std::make_unique<SdlAudio>();
  // The object exists even when no device opened, so soundStarted() then still returns true, and
  // SdlAudio itself ignores the clips.
  output_.device = sound_.get();
}

bool SdlPlatform::soundPlaying() const { return sound_ && sound_->playing(); }

void SdlPlatform::Output::PlayClipAtPoint(const engine::AudioClip& clip, engine::Vector3 position, float volume) {
  if (device) device->PlayClipAtPoint(clip, position, volume);
}

std::string SdlPlatform::FontFile(engine::FontFace face) const { return Font(face); }

double SdlPlatform::Now() const {
  // Ticks divided by ticks per second give seconds.
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string SdlPlatform::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL allocated the text, so it is copied first and then released with SDL's own function.
  SDL_free(text);
  return copy;
}

void SdlPlatform::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool SdlPlatform::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool SdlPlatform::Screenshot(engine::Engine& engine, const std::string& pngPath, int width, int height) {
  return SaveScreenshot(engine, pngPath, width, height);
}

std::string OffscreenPlatform::FontFile(engine::FontFace face) const { return Font(face); }

bool OffscreenPlatform::Screenshot(engine::Engine& engine, const std::string& pngPath, int width, int height) {
  return SaveScreenshot(engine, pngPath, width, height);
}

}  // namespace sdlfront
