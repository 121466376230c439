// Where the 1080 x 1920 layout canvas sits in an output of some size in pixels: scaled to fit
// whole, centred, with bars on the two spare sides. Converts between canvas units (origin bottom
// left, y up) and output pixels (origin top left, y down). A plain value, recomputed whenever the
// output size changes; the frame builder puts one in every DrawList, and front ends use it to map
// input back onto the canvas.
#pragma once
#include "engine/Math.h"

namespace engine {

// A rectangle of output pixels: top-left corner and size.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

class Letterbox {
 public:
  Letterbox(int outputWidth, int outputHeight);

  int outputWidth() const { return width_; }
  int outputHeight() const { return height_; }
  // Pixels per canvas unit.
  float scale() const { return scale_; }
  // The canvas in output pixels.
  PixelRect canvasRect() const { return canvas_; }

  Vector2 ToPixels(Vector2 canvas) const;
  Vector2 ToCanvas(float pixelX, float pixelY) const;

  bool operator==(const Letterbox& o) const { return width_ == o.width_ && height_ == o.height_; }

 private:
  int width_, height_;
  float scale_;
  PixelRect canvas_;
};

}  // namespace engine
