// A batch of coloured triangles for SDL_RenderGeometry, built from outlines in a local frame
// (pixel units, origin at a box centre, y up) and placed on the screen by a rotation about that
// centre. Every filled outline gets a one-pixel soft edge, so curves look smooth without
// multisampling. Opaque interiors are drawn without blending, which SDL's software renderer
// writes straight to the target; only soft edges and translucent colours pay for blending. Each
// Fill and Band is a piece whose triangles never overlap one another, so a piece can also be
// rasterised alone into memory with nothing blended, as SDL's software renderer would draw it,
// leaving its own colour and coverage in the pixels (how the ShapeCache makes its textures). The mesh owns its vertex and index arrays; one
// ShapePainter reuses one Mesh for every shape.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/Math.h"

namespace sdlfront {

using Outline = std::vector<engine::Vector2>;

class Mesh {
 public:
  // Empties the mesh and sets where the local origin lands (pixels, y down) and its rotation
  // (degrees, counter-clockwise as the player sees it).
  void Begin(float centerX, float centerY, float degrees);
  // A convex (or star-shaped about its centroid) outline, counter-clockwise.
  void Fill(const Outline& outline, SDL_Color color);
  // The band between two outlines of the same point count (an outline ring, a highlight). Its
  // inner edge is soft only when asked: an outline gets its fill drawn right over that edge.
  void Band(const Outline& outer, const Outline& inner, SDL_Color color, bool softInner);
  // Draws everything added since Begin, in order; returns the vertices handed to SDL (one per
  // index, as a GL renderer sends them), and counts its draw calls into `calls`.
  long Submit(SDL_Renderer* renderer, long& calls);
  // The pieces added since Begin; RasterisePiece writes piece i alone into an ARGB8888 buffer of
  // width x height (no padding), every pixel as SDL's software renderer would write it without
  // blending (colour and alpha as they are), and gives the pixels it may have touched.
  size_t pieces() const { return pieces_.size(); }
  SDL_Rect RasterisePiece(size_t i, Uint32* pixels, int width, int height) const;

  // Outline helpers, all counter-clockwise in the local frame.
  // cornerSegments < 0 picks a count from the radius; outlines meant for one Band must share it.
  static Outline RoundedRect(float x0, float y0, float x1, float y1, float radius, int cornerSegments = -1);
  static int CornerSegments(float radius);
  // points <= 0 picks a count from the radii; outlines meant for one Band must share it.
  static Outline Ellipse(float cx, float cy, float rx, float ry, int points = 0);
  static int EllipsePoints(float rx, float ry);
  // A thick line from a to b with round ends.
  static Outline Capsule(engine::Vector2 a, engine::Vector2 b, float halfWidth);

 private:
  struct Run {
    bool blend;
    size_t first, count;  // into indices_
  };
  static void FillTriangle(Uint32* pixels, int width, int height, const SDL_Vertex& a, const SDL_Vertex& b,
                           const SDL_Vertex& c);
  int Add(engine::Vector2 local, SDL_Color color);
  void Triangle(bool blend, int a, int b, int c);
  void SoftEdge(const Outline& outline, const std::vector<int>& rim, SDL_Color color, float side);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Run> runs_;
  std::vector<size_t> pieces_;  // where each piece starts in indices_
  float cx_ = 0, cy_ = 0, cos_ = 1, sin_ = 0;
};

}  // namespace sdlfront
