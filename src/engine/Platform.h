// Everything the game asks of the machine it runs on, in one interface: where the frame is
// painted, where sound and haptics go, where saves live, which font files to draw with, the clocks,
// the analytics sink, the clipboard and sharing, opening a web page and telling a screen reader what happened. A front end implements it once
// (src/frontend/sdl/SdlPlatform for the desktop and the browser); NullPlatform implements all of
// it without a device, for tests, tools and the headless driver.
//
// The Engine borrows the platform it is made with (EngineConfig::platform): the platform must
// outlive the Engine. Every call comes from the main thread and returns at once.
#pragma once
#include <string>
#include <vector>

#include "engine/Analytics.h"
#include "engine/Audio.h"
#include "engine/Calendar.h"

namespace engine {

class Engine;
class Painter;  // the frame as data: the list of primitives a front end paints

// What the haptic bridge asks for, with the feedback's integer value (0 for a selection).
enum class HapticCall { Notification, Impact, Selection };

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual bool supported() const = 0;
  virtual void Request(HapticCall call, int value) = 0;
};

enum class FontFace { Regular, Bold };

// Where Platform::Share sent the text: the system's share sheet, the clipboard, or a text box the
// platform shows for the player to select and copy from.
enum class ShareWay { Sheet, Clipboard, TextBox };

class Platform {
 public:
  virtual ~Platform() = default;
  // Null where nothing is shown (tests, the headless driver).
  virtual Painter* painter() = 0;
  virtual AudioOut& audio() = 0;
  virtual Haptics& haptics() = 0;
  virtual Analytics& analytics() = 0;
  // The folder that holds saves and preferences; made on first write.
  virtual std::string DataFolder() const = 0;
  // A TrueType file for the face, bundled with the program or found on the system; empty when
  // there is none (text is then not drawn, and the front end says so).
  virtual std::string FontFile(FontFace face) const = 0;
  // Seconds on a clock that never goes back; only differences mean anything.
  virtual double Now() const = 0;
  // The calendar clock and the player's time zone, for what happens once a day.
  virtual WallClock WallTime() const = 0;
  // From now on WallTime answers `clock`, standing still: a day fixed for repeatable runs.
  virtual void PinWallClock(const WallClock& clock) = 0;
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // Offers the text to the player's other apps the best way the platform has; where it has only a
  // clipboard (the desktop), that.
  virtual ShareWay Share(const std::string& text) {
    SetClipboardText(text);
    return ShareWay::Clipboard;
  }
  // False when the platform cannot show a web page.
  virtual bool OpenUrl(const std::string& url) = 0;
  // A short sentence for a screen reader (the selected row's clue, a row solved); platforms
  // without one ignore it.
  virtual void Announce(const std::string& text) = 0;
  // Paints the engine's current scene offscreen into a PNG of the given size; false when the
  // platform cannot paint or the file cannot be written.
  virtual bool Screenshot(Engine& engine, const std::string& pngPath, int width, int height) = 0;
};

class RecordingHaptics : public Haptics {
 public:
  bool supported() const override { return false; }
  void Request(HapticCall call, int value) override { requests.push_back({call, value}); }
  std::vector<std::pair<HapticCall, int>> requests;
};

// No device: records sounds, haptic requests, analytics reports, shares and announcements, keeps
// the clipboard in memory, opens nothing, and keeps its data in the folder it is given.
class NullPlatform : public Platform {
 public:
  explicit NullPlatform(std::string dataFolder) : folder_(std::move(dataFolder)) {}
  Painter* painter() override { return nullptr; }
  AudioOut& audio() override { return sounds; }
  Haptics& haptics() override { return haptic; }
  Analytics& analytics() override { return reports; }
  std::string DataFolder() const override { return folder_; }
  std::string FontFile(FontFace) const override { return ""; }
  double Now() const override;
  WallClock WallTime() const override { return wallClock; }
  void PinWallClock(const WallClock& clock) override { wallClock = clock; }
  std::string ClipboardText() const override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  // Records the text and answers `shareWay`, writing the clipboard when that is the way.
  ShareWay Share(const std::string& text) override {
    shared.push_back(text);
    if (shareWay == ShareWay::Clipboard) clipboard = text;
    return shareWay;
  }
  bool OpenUrl(const std::string& url) override {
    urls.push_back(url);
    return false;
  }
  void Announce(const std::string& text) override { announcements.push_back(text); }
  bool Screenshot(Engine&, const std::string&, int, int) override { return false; }

  RecordingAudio sounds;
  RecordingHaptics haptic;
  RecordingAnalytics reports;
  WallClock wallClock = SystemWallClock();
  std::string clipboard;
  ShareWay shareWay = ShareWay::Clipboard;
  std::vector<std::string> shared;
  std::vector<std::string> urls;
  std::vector<std::string> announcements;

 private:
  std::string folder_;
};

}  // namespace engine
