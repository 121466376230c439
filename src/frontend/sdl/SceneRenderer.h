// Paints the engine's current scene over the whole output of an SDL_Renderer: builds the frame's
// DrawList and draws its commands with the shape painter and the text cache, with the canvas
// letterboxed into the output. DrawIfChanged paints only when the picture differs from the one it
// painted last, so a window that is not moving costs almost nothing. The renderer knows no game
// classes.
//
// The SDL_Renderer belongs to the caller and must outlive this object; the painter, the text cache
// (with its textures) and the last list belong to it. The window loop and the offscreen frames
// call it once per frame on the main thread; it does not present.
#pragma once
#include <SDL.h>

#include <string>

#include "engine/Engine.h"
#include "frontend/sdl/DrawList.h"
#include "frontend/sdl/ShapePainter.h"
#include "frontend/sdl/TextCache.h"

namespace sdlfront {

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, FontFiles fonts = FindFonts());

  void Draw(engine::Engine& engine);
  // Paints only when the frame differs from the last one painted; returns whether it painted.
  bool DrawIfChanged(engine::Engine& engine);

  const TextCache& text() const { return text_; }

 private:
  void Paint(const DrawList& list);
  void PaintText(const DrawCommand& cmd);
  void SetClip(const SDL_Rect& clip);

  SDL_Renderer* renderer_;
  ShapePainter shapes_;
  TextCache text_;
  DrawList last_, next_;
  bool painted_ = false;
  SDL_Rect clip_{};
};

}  // namespace sdlfront
