// Paints the engine's current scene over the whole output of an SDL_Renderer: the engine's
// FrameBuilder turns the scene into the frame's DrawList, and the SdlPainter paints it, letterboxed
// into the output. DrawIfChanged paints only what differs from the picture it painted last, and
// nothing at all when the frame did not change, so a window that is not moving costs almost
// nothing. The renderer knows no game classes.
//
// The SDL_Renderer belongs to the caller and must outlive this object; the builder and the painter
// (with their caches) belong to it. The window loop and the offscreen frames call it once per
// frame on the main thread; it does not present.
#pragma once
#include <SDL.h>

#include "engine/Engine.h"
#include "engine/FrameBuilder.h"
#include "frontend/sdl/SdlPainter.h"

namespace sdlfront {

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, SdlPainter::Output output = SdlPainter::Output::Window,
                         FontFiles fonts = FindFonts());

  // Paints the whole frame, whatever was painted before (an exposed window).
  void Draw(engine::Engine& engine);
  // Paints what changed since the last frame painted; returns whether the output changed.
  bool DrawIfChanged(engine::Engine& engine);

  const SdlPainter& painter() const { return painter_; }
  const TextCache& text() const { return painter_.text(); }

 private:
  engine::FrameBuilder builder_;
  SdlPainter painter_;
};

}  // namespace sdlfront
