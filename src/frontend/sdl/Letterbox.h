// Where the 1080 x 1920 layout canvas sits in a window: scaled to fit whole, centred, with bars on
// the two spare sides. Converts between canvas units (origin bottom left, y up) and output pixels
// (origin top left, y down). A plain value, recomputed whenever the output size changes; the
// renderer and the event translator of the SDL front end use it.
#pragma once
#include <SDL.h>

#include "engine/Math.h"

namespace sdlfront {

class Letterbox {
 public:
  Letterbox(int outputWidth, int outputHeight);

  int outputWidth() const { return width_; }
  int outputHeight() const { return height_; }
  // Pixels per canvas unit.
  float scale() const { return scale_; }
  // The canvas in output pixels.
  SDL_FRect canvasRect() const { return canvas_; }

  SDL_FPoint ToPixels(engine::Vector2 canvas) const;
  engine::Vector2 ToCanvas(float pixelX, float pixelY) const;

 private:
  int width_, height_;
  float scale_;
  SDL_FRect canvas_;
};

}  // namespace sdlfront
