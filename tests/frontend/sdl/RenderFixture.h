// Fixture for drawing tests: the frame fixture's engine and scene (engine/DrawFixture.h), drawn
// offscreen by the SDL front end with the software renderer (no display: SDL's dummy drivers),
// and helpers to read the pixels back in canvas terms. At the default frame of 540 x 960 one pixel is two canvas units and
// the canvas fills the frame, so expected places follow from the layout by hand.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/DrawFixture.h"
#include "frontend/sdl/SoftwareFrame.h"

namespace rendertest {

inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Whether a pixel shows a colour, to within a few steps per channel.
inline bool Shows(SDL_Color p, Color c, int tolerance = 4) {
  auto near = [tolerance](Uint8 v, float f) {
    return std::abs(static_cast<int>(v) - static_cast<int>(f * 255 + 0.5f)) <= tolerance;
  };
  return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
}

class RenderTest : public DrawTest {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    DrawTest::SetUp();
  }

  sdlfront::SoftwareFrame& Draw(int width = 540, int height = 960) {
    if (!frame_ || frame_->width() != width || frame_->height() != height)
      frame_ = std::make_unique<sdlfront::SoftwareFrame>(width, height);
    frame_->Draw(engine());
    return *frame_;
  }
  sdlfront::SoftwareFrame& frame() { return *frame_; }

  // The pixel under a canvas point, in the default 540 x 960 frame.
  SDL_Color AtCanvas(float x, float y) { return frame_->Pixel(static_cast<int>(x / 2), static_cast<int>((1920 - y) / 2)); }
  // The pixel under a world point seen by the camera of MakeCamera.
  SDL_Color AtWorld(float x, float y) { return AtCanvas((x / (5 * 0.5625f) + 1) * 540, (y / 5 + 1) * 960); }

  // Pixels inside a canvas rectangle that pass `keep`.
  int Count(engine::Rect r, const std::function<bool(SDL_Color)>& keep) {
    int count = 0;
    for (int y = static_cast<int>((1920 - r.y - r.height) / 2); y < static_cast<int>((1920 - r.y) / 2); ++y)
      for (int x = static_cast<int>(r.x / 2); x < static_cast<int>((r.x + r.width) / 2); ++x)
        if (keep(frame_->Pixel(x, y))) ++count;
    return count;
  }
  // Pixels that do not show `c` (ink on it), and pixels that do.
  int CountOther(engine::Rect r, Color c) { return Count(r, [&](SDL_Color p) { return !Shows(p, c, 24); }); }
  int CountShowing(engine::Rect r, Color c) { return Count(r, [&](SDL_Color p) { return Shows(p, c, 8); }); }

 private:
  std::unique_ptr<sdlfront::SoftwareFrame> frame_;
};

}  // namespace rendertest
