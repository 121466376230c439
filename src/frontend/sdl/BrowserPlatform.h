// The SDL platform in a browser page, with what only the page offers: haptics as
// navigator.vibrate patterns (VibrationPattern) where the browser has it, announcements written to
// the page's off-screen live region (#live, which screen readers read out), copies to the
// browser's clipboard, the page's files that its data does not carry (FetchPageFile), and the page's audio
// context suspended while the page is hidden or the game's sound is switched off, so that a quiet
// page costs no audio work.
//
// Made once by the page's entry and never destroyed (the page runs after main returns). Main thread.
#pragma once
#include <optional>
#include <string>

#include "frontend/sdl/SdlPlatform.h"

struct EmscriptenVisibilityChangeEvent;

namespace sdlfront {

class BrowserPlatform : public SdlPlatform {
 public:
  explicit BrowserPlatform(std::string dataFolder);

  void StartSound() override;
  bool soundPlaying() const override;
  engine::AudioOut& audio() override { return audio_; }
  engine::Haptics& haptics() override { return vibration_; }
  void Announce(const std::string& text) override;
  // Also to the page's clipboard (navigator.clipboard), which takes a write only soon after a tap:
  // the game's SHARE runs in the frame right after the tap that pressed it.
  void SetClipboardText(const std::string& text) override;
  engine::ShareWay Share(const std::string& text) override;
  // A file the page lists as its own but leaves out of its data (the daily bank, which only a
  // daily needs), fetched by its file name from the page's server, or from its service worker's
  // cache offline, when it is first read; the page waits for it. Empty when the page has no such
  // file or it cannot be had. The game's resources fall back to it (app/web_main.cpp).
  static std::optional<std::string> FetchPageFile(const std::string& name);

 private:
  // The SDL output, resting while switched off or hidden.
  struct PageAudio : engine::AudioOut {
    explicit PageAudio(BrowserPlatform& p) : platform(p) {}
    void PlayClipAtPoint(const engine::AudioClip& clip, engine::Vector3 position, float volume) override;
    void SetSwitchedOn(bool on) override;
    bool resting() const { return !switchedOn || hidden; }
    void Apply() const;
    BrowserPlatform& platform;
    bool switchedOn = true, hidden = false;
  };
  struct Vibration : engine::Haptics {
    bool supported() const override;
    void Request(engine::HapticCall call, int value) override;
  };
  static int OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self);

  PageAudio audio_{*this};
  Vibration vibration_;
};

}  // namespace sdlfront
