// Draws the draw list's shapes (Box, Ellipse and Figure items) with SDL_RenderGeometry, as the
// triangles the engine's BuildShapeMesh makes of them, and rasterises one piece of such a mesh
// into memory exactly as SDL's software renderer would draw it (how the ShapeCache makes its
// textures). It decides nothing about looks or geometry. Owned by one SdlPainter (through its
// ShapeCache) and drawing into its SDL_Renderer, which must outlive it; main thread only.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/DrawList.h"
#include "engine/Mesh.h"
#include "engine/ShapeMesh.h"

namespace sdlfront {

SDL_Color ToSdl(engine::Color c);

class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws a Box, Ellipse or Figure item at `box`; `scale` is pixels per canvas unit, for the
  // item's radius and outline width. Returns the vertices handed to SDL (one per index, as a GL
  // renderer sends them).
  long Paint(const engine::DrawItem& item, const engine::PixelBox& box, float scale);
  long calls() const { return calls_; }

  // Writes piece i of `mesh` alone into an ARGB8888 buffer of width x height (no padding), every
  // pixel as SDL's software renderer writes it without blending (colour and alpha as they are:
  // corners cut to whole pixels, the top-left rule, colours interpolated and truncated), and gives
  // the pixels it may have touched. The buffer may hold only a window of the picture: the pixels
  // from `origin` on, the same there as in the whole.
  static SDL_Rect RasterisePiece(const engine::Mesh& mesh, size_t i, Uint32* pixels, int width, int height,
                                 SDL_Point origin = {0, 0});

 private:
  SDL_Renderer* renderer_;
  engine::Mesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  long calls_ = 0;
};

}  // namespace sdlfront
