// An offscreen frame: an opaque RGB surface of a fixed size with SDL's software renderer and an
// SdlPainter on it, which the engine paints its frame into (Engine::Paint, the one paint path), so
// a scene can be drawn, read back pixel by pixel and saved as PNG with no display at all.
// Screenshots, tests and the drawing benchmark use it. It owns the surface, the renderer and the
// painter; main thread only.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "frontend/sdl/SdlPainter.h"

namespace sdlfront {

class SoftwareFrame {
 public:
  SoftwareFrame(int width, int height);
  ~SoftwareFrame();
  SoftwareFrame(const SoftwareFrame&) = delete;
  SoftwareFrame& operator=(const SoftwareFrame&) = delete;

  // False when the surface or renderer could not be made; nothing else works then.
  bool ok() const { return renderer_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the scene whole; DrawIfChanged repaints only what changed since the last frame.
  void Draw(engine::Engine& engine);
  bool DrawIfChanged(engine::Engine& engine);
  // The pixel at (x, y), top left origin; opaque black outside the frame.
  SDL_Color Pixel(int x, int y) const;
  bool SavePng(const std::string& path) const;

  const SdlPainter& painter() const { return *painter_; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
};

}  // namespace sdlfront
