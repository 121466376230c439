#include "frontend/template/TemplatePlatform.h"

#include <chrono>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ShapeMesh.h"

namespace templatefront {

using engine::DrawItem;

engine::PixelSize TemplatePainter::outputSize() const {
  return {1080, 1920};  // ask the window or the screen
}

bool TemplatePainter::Paint(const engine::DrawList& frame) {
  if (painted_ && frame == last_) return false;  // an unchanged frame costs nothing
  const engine::Letterbox& box = frame.letterbox;
  // The bars over the whole output, then the canvas's ground inside them.
  FillRect(0, 0, box.outputWidth(), box.outputHeight(), engine::ToRgba8(frame.bars));
  const engine::PixelRect canvas = box.canvasRect();
  FillRect(static_cast<int>(canvas.x), static_cast<int>(canvas.y), static_cast<int>(std::ceil(canvas.w)),
           static_cast<int>(std::ceil(canvas.h)), engine::ToRgba8(frame.background));
  for (const DrawItem& item : frame.items) PaintItem(item, box);
  last_ = frame;
  painted_ = true;
  return true;
}

void TemplatePainter::PaintItem(const DrawItem& item, const engine::Letterbox& box) {
  const float scale = box.scale();
  switch (item.kind) {
    case DrawItem::Kind::Clip: {  // cut every later item to this box, until the next clip
      engine::Vector2 topLeft = box.ToPixels({item.box.cx - item.box.width / 2, item.box.cy + item.box.height / 2});
      SetClip(static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
              static_cast<int>(std::ceil(item.box.width * scale)), static_cast<int>(std::ceil(item.box.height * scale)));
      break;
    }
    case DrawItem::Kind::Box:
    case DrawItem::Kind::Ellipse:
    case DrawItem::Kind::Figure:  // the engine's triangles for the shape: fill them in order
      engine::BuildShapeMesh(mesh_, item, engine::ToPixels(item.box, box), scale);
      DrawTriangles(mesh_);
      break;
    case DrawItem::Kind::Text: {  // fitted already: each line at the item's size, where it says
      const int pixels = static_cast<int>(std::lround(item.fontSize * scale));
      for (const engine::TextLine& line : item.lines)
        DrawLine(line.text, pixels, item.bold, box.ToPixels(line.at), item.align, engine::ToRgba8(item.fill));
      break;
    }
  }
}

// Fill the rectangle (pixels, top left origin) with the colour, not blended.
void TemplatePainter::FillRect(int, int, int, int, engine::Rgba8) {}

// Limit drawing to the rectangle (pixels, top left origin).
void TemplatePainter::SetClip(int, int, int, int) {}

// mesh.vertices() are in output pixels (y down) with their colours; each of mesh.runs() is a run
// of mesh.indices(), three to a triangle, drawn blended (source over) or straight as it says.
void TemplatePainter::DrawTriangles(const engine::Mesh&) {}

// Draw `text` in DejaVu Sans (bold or regular) at `pixelSize`, its baseline through `baseline`
// and its left end, middle or right end there by `align`, as measured in your font; blend the
// colour, alpha included.
void TemplatePainter::DrawLine(const std::string&, int, bool, engine::Vector2, engine::TextAlign, engine::Rgba8) {}

// Queue the samples for the device, mixed with what is playing.
void TemplateAudio::PlayClipAtPoint(const engine::AudioClip&, engine::Vector3, float) {}

// Silence the mix when off.
void TemplateAudio::SetSwitchedOn(bool) {}

// Map the call to the machine's vibration (see frontend/sdl/VibrationPattern for the browser's).
void TemplateHaptics::Request(engine::HapticCall, int) {}

TemplatePlatform::TemplatePlatform(std::string dataFolder) : folder_(std::move(dataFolder)), analytics_(folder_) {}

// Return the path of DejaVuSans.ttf or DejaVuSans-Bold.ttf.
std::string TemplatePlatform::FontFile(engine::FontFace) const { return ""; }

double TemplatePlatform::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

engine::WallClock TemplatePlatform::WallTime() const { return isPinned_ ? pinned_ : engine::SystemWallClock(); }

void TemplatePlatform::PinWallClock(const engine::WallClock& clock) {
  pinned_ = clock;
  isPinned_ = true;
}

// Open the page in the machine's browser and say whether it could.
bool TemplatePlatform::OpenUrl(const std::string&) { return false; }

// Hand the sentence to the screen reader.
void TemplatePlatform::Announce(const std::string&) {}

// Paint into an offscreen painter of width x height through engine.Paint(painter, true), then
// write its pixels as PNG.
bool TemplatePlatform::Screenshot(engine::Engine&, const std::string&, int, int) { return false; }

}  // namespace templatefront
