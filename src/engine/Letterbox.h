// Where the layout canvas (kCanvasWidth..kWidestCanvasWidth wide, kCanvasHeight..kTallestCanvasHeight
// tall) sits in an
// output of some size in pixels: scaled to fit whole, centred, with the spare sides filled by the
// frame's bar colour. Converts between canvas units (origin bottom left, y up) and output pixels
// (origin top left, y down). A plain value, recomputed whenever the output size changes; the frame
// builder puts one in every DrawList, and front ends use it to map input back onto the canvas.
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
  // The canvas of the given size (canvas units) in an output of the given size (pixels).
  Letterbox(int outputWidth, int outputHeight, float canvasWidth, float canvasHeight);
  // The phone-wide canvas of the given height.
  Letterbox(int outputWidth, int outputHeight, float canvasHeight);
  // The canvas shaped for the output: as tall, or as wide, as the output's shape allows, within the bounds.
  Letterbox(int outputWidth, int outputHeight);
  // The canvas height a screen of this size gets: its own shape, clamped to 16:9 .. 21:9.
  static float CanvasHeightFor(int outputWidth, int outputHeight);
  // And its width: 1080 for a phone's shape; a wider screen's own shape at the 1920 height, up to
  // a square.
  static float CanvasWidthFor(int outputWidth, int outputHeight);

  int outputWidth() const { return width_; }
  int outputHeight() const { return height_; }
  float canvasHeight() const { return canvasHeight_; }
  float canvasWidth() const { return canvasWidth_; }
  // Pixels per canvas unit.
  float scale() const { return scale_; }
  // The canvas in output pixels.
  PixelRect canvasRect() const { return canvas_; }

  Vector2 ToPixels(Vector2 canvas) const;
  Vector2 ToCanvas(float pixelX, float pixelY) const;

  bool operator==(const Letterbox& o) const {
    return width_ == o.width_ && height_ == o.height_ && canvasWidth_ == o.canvasWidth_ &&
           canvasHeight_ == o.canvasHeight_;
  }

 private:
  int width_, height_;
  float canvasWidth_, canvasHeight_;
  float scale_;
  PixelRect canvas_;
};

}  // namespace engine
