// The start of a new front end: every slot of engine::Platform and engine::Painter, stubbed and
// commented with what the middle expects of it. Copy this folder to src/frontend/NAME, rename the
// classes, fill each slot with the machine's calls, and write the loop and the entry as
// docs/ARCHITECTURE.md ("A front end") says. It includes only the engine, as every front end
// must, and CMake builds it (wordspine_template) so that it keeps up with the interface.
//
// As it stands it paints nothing, plays nothing and keeps its data in the folder it is given: a
// working null front end to start from. Main thread only, like every platform.
#pragma once
#include <string>

#include "engine/Mesh.h"
#include "engine/Painter.h"
#include "engine/Platform.h"

namespace templatefront {

// Paints the frame given as data. Every look is decided already: map the items to pixels.
class TemplatePainter : public engine::Painter {
 public:
  // The output's size in pixels now; the middle lays the frame out for it.
  engine::PixelSize outputSize() const override;
  // Paints `frame` when it differs from the last one painted (or after Forget); returns whether
  // the output changed. A painter may keep anything between frames to paint faster.
  bool Paint(const engine::DrawList& frame) override;
  // The output lost its picture (exposed, resized): the next Paint paints everything.
  void Forget() override { painted_ = false; }

 private:
  void PaintItem(const engine::DrawItem& item, const engine::Letterbox& box);
  // The machine's drawing calls, the only ones a painter needs.
  void FillRect(int x, int y, int width, int height, engine::Rgba8 color);
  void SetClip(int x, int y, int width, int height);
  void DrawTriangles(const engine::Mesh& mesh);
  void DrawLine(const std::string& text, int pixelSize, bool bold, engine::Vector2 baseline, engine::TextAlign align,
                engine::Rgba8 color);

  engine::DrawList last_;
  engine::Mesh mesh_;
  bool painted_ = false;
};

class TemplateAudio : public engine::AudioOut {
 public:
  // A clip's PCM (clip.pcm: mono float samples at its rate; null: nothing to play) to play now at
  // `volume` (0..1); the position is the world point it sounds from, which a flat mix may ignore.
  void PlayClipAtPoint(const engine::AudioClip& clip, engine::Vector3 position, float volume) override;
  // The player's Sound switch: off means silent (and, where it costs, the device closed).
  void SetSwitchedOn(bool on) override;
};

class TemplateHaptics : public engine::Haptics {
 public:
  // Whether the machine can vibrate at all; the game asks before it offers haptics.
  bool supported() const override { return false; }
  // A selection tick, a notification (success, warning, error by value) or an impact (light,
  // medium, heavy by value).
  void Request(engine::HapticCall call, int value) override;
};

class TemplatePlatform : public engine::Platform {
 public:
  explicit TemplatePlatform(std::string dataFolder);

  // Null while there is nowhere to paint (before the window opens).
  engine::Painter* painter() override { return &painter_; }
  engine::AudioOut& audio() override { return audio_; }
  engine::Haptics& haptics() override { return haptics_; }
  // Where game started / finished reports go; JsonlAnalytics writes them to the data folder.
  engine::Analytics& analytics() override { return analytics_; }
  // Where saves and settings live; the engine makes it on first write.
  std::string DataFolder() const override { return folder_; }
  // DejaVu Sans (regular or bold), bundled or found on the system; empty when there is none.
  std::string FontFile(engine::FontFace face) const override;
  // Seconds on a clock that never goes back.
  double Now() const override;
  // The calendar and the player's time zone, until pinned (--date) to a fixed day.
  engine::WallClock WallTime() const override;
  void PinWallClock(const engine::WallClock& clock) override;
  std::string ClipboardText() const override { return clipboard_; }
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  // Share(text) keeps the base class's way, the clipboard, until the machine has a share sheet:
  // override it then and answer ShareWay::Sheet.
  // False when no web page can be shown.
  bool OpenUrl(const std::string& url) override;
  // A sentence for the screen reader, if the machine has one.
  void Announce(const std::string& text) override;
  // The current scene painted offscreen into a PNG: make a painter on an offscreen target and
  // paint into it with engine.Paint(painter, true), then save its pixels.
  bool Screenshot(engine::Engine& engine, const std::string& pngPath, int width, int height) override;

 private:
  std::string folder_;
  TemplatePainter painter_;
  TemplateAudio audio_;
  TemplateHaptics haptics_;
  engine::JsonlAnalytics analytics_;
  std::string clipboard_;
  engine::WallClock pinned_{};
  bool isPinned_ = false;
};

}  // namespace templatefront
