// Rasterises the draw list's shapes (Box, Ellipse and Figure items) with SDL_RenderGeometry:
// rounded boxes and ellipses with their outline bands, and icons piece by piece, all with soft
// one-pixel edges (see Mesh). It decides nothing about looks: colours and sizes come from the
// item. Owned by one SdlPainter (through its ShapeCache) and drawing into its SDL_Renderer, which
// must outlive it; main thread only.
#pragma once
#include <SDL.h>

#include "engine/DrawList.h"
#include "frontend/sdl/Mesh.h"

namespace sdlfront {

// A box on the output: centre and size in pixels (y down), rotation in degrees counter-clockwise.
struct Box {
  float cx = 0, cy = 0, width = 0, height = 0, degrees = 0;
  bool operator==(const Box&) const = default;
};

SDL_Color ToSdl(engine::Color c);

class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws a Box, Ellipse or Figure item at `box`; `scale` is pixels per canvas unit, for the
  // item's radius and outline width. Returns the vertices handed to SDL.
  long Paint(const engine::DrawItem& item, const Box& box, float scale);
  // The mesh Paint would draw, built and not drawn; it stays valid until the next Build or Paint.
  const Mesh& Build(const engine::DrawItem& item, const Box& box, float scale);
  long calls() const { return calls_; }

 private:
  void Figure(const engine::Figure& figure, float side);
  void Stroke(const Outline& points, bool closed, float halfWidth, SDL_Color color);

  SDL_Renderer* renderer_;
  Mesh mesh_;
  long calls_ = 0;
};

}  // namespace sdlfront
