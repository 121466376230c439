// The platform on SDL2, for the desktop window and the browser page: sound through SdlAudio
// (opened by StartSound: at once on the desktop, at the first tap in a browser), no haptics and
// no screen reader (BrowserPlatform adds the page's), analytics appended to the data folder, fonts
// from FindFonts, SDL's clock, clipboard and URL opener, and screenshots painted offscreen by
// SoftwareFrame. The painter paints into the window's
// renderer, which the window (GameWindow) hands over with UseRenderer once it has one.
//
// The loop (main, or the page) owns it; it must outlive the Engine made with it. Main thread.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Platform.h"

struct SDL_Renderer;

namespace sdlfront {

class SdlAudio;
class SdlPainter;

class SdlPlatform : public engine::Platform {
 public:
  // Keeps its data in `dataFolder`.
  explicit SdlPlatform(std::string dataFolder);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // The desktop's data folder: $XDG_DATA_HOME/wordspine, or ~/.local/share/wordspine.
  static std::string DesktopDataFolder();

  // Opens the sound device; until then (and when it does not open) sounds are dropped.
  virtual void StartSound();
  bool soundStarted() const { return sound_ != nullptr; }
  // Whether a clip is still sounding (the loop keeps its frames coming until it ends).
  virtual bool soundPlaying() const;

  // Paints into `renderer` from now on; null (before the renderer goes) leaves no painter.
  void UseRenderer(SDL_Renderer* renderer);

  engine::Painter* painter() override;
  engine::AudioOut& audio() override { return output_; }
  engine::Haptics& haptics() override { return haptics_; }
  engine::Analytics& analytics() override { return analytics_; }
  std::string DataFolder() const override { return folder_; }
  std::string FontFile(engine::FontFace face) const override;
  double Now() const override;
  engine::WallClock WallTime() const override { return pinnedClock_ ? *pinnedClock_ : engine::SystemWallClock(); }
  void PinWallClock(const engine::WallClock& clock) override { pinnedClock_ = clock; }
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;
  bool OpenUrl(const std::string& url) override;
  void Announce(const std::string&) override {}
  bool Screenshot(engine::Engine& engine, const std::string& pngPath, int width, int height) override;

 private:
  // Passes sounds on to the device once it is open.
  struct Output : engine::AudioOut {
    SdlAudio* device = nullptr;
    void PlayClipAtPoint(const engine::AudioClip& clip, engine::Vector3 position, float volume) override;
  };
  struct NoHaptics : engine::Haptics {
    bool supported() const override { return false; }
    void Request(engine::HapticCall, int) override {}
  };

  std::string folder_;
  std::optional<engine::WallClock> pinnedClock_;  // --date
  bool soundAsked_ = false;
  std::unique_ptr<SdlAudio> sound_;
  std::unique_ptr<SdlPainter> painter_;
  Output output_;
  NoHaptics haptics_;
  engine::JsonlAnalytics analytics_;
};

// Without a window: the null platform's recordings, with SDL's offscreen painting and fonts for
// screenshots. For `wordspine --headless` in a build with the SDL front end.
class OffscreenPlatform : public engine::NullPlatform {
 public:
  using NullPlatform::NullPlatform;
  std::string FontFile(engine::FontFace face) const override;
  bool Screenshot(engine::Engine& engine, const std::string& pngPath, int width, int height) override;
};

}  // namespace sdlfront
