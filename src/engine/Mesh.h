// The outline geometry of the draw list's shapes: coloured triangles built from outlines in a
// local frame (pixel units, origin at a box centre, y up) and placed on the output (pixels, y
// down) by a rotation about that centre. Every filled outline gets a one-pixel soft edge, so curves
// look smooth without multisampling. Opaque interiors are marked to draw without blending; only
// soft edges and translucent colours need it. Each Fill and Band is a piece whose triangles never
// overlap one another, so a painter may also rasterise a piece alone into memory with nothing
// blended, leaving its own colour and coverage in the pixels, and lay the pieces over one another.
//
// A painter gets a shape's mesh from BuildShapeMesh (ShapeMesh.h) and draws its runs of triangles
// in order, each blended or not as marked. The mesh owns its arrays; reuse one for every shape.
// Plain data, any thread.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A colour in bytes, as painters hand it to their renderers.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};
Rgba8 ToRgba8(Color c);

struct MeshVertex {
  Vector2 position;  // output pixels, y down
  Rgba8 color;
};

using Outline = std::vector<Vector2>;

class Mesh {
 public:
  // Consecutive triangles (indices [first, first + count)) drawn blended or not.
  struct Run {
    bool blend;
    std::size_t first, count;
  };

  // Empties the mesh and sets where the local origin lands (pixels, y down) and its rotation
  // (degrees, counter-clockwise as the player sees it).
  void Begin(float centerX, float centerY, float degrees);
  // A convex (or star-shaped about its centroid) outline, counter-clockwise.
  void Fill(const Outline& outline, Rgba8 color);
  // The band between two outlines of the same point count (an outline ring, a highlight). Its
  // inner edge is soft only when asked: an outline gets its fill drawn right over that edge.
  void Band(const Outline& outer, const Outline& inner, Rgba8 color, bool softInner);

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<Run>& runs() const { return runs_; }
  // The pieces added since Begin, and piece i's indices as [first, last).
  std::size_t pieces() const { return pieces_.size(); }
  std::pair<std::size_t, std::size_t> Piece(std::size_t i) const;

  // Outline helpers, all counter-clockwise in the local frame.
  // cornerSegments < 0 picks a count from the radius; outlines meant for one Band must share it.
  static Outline RoundedRect(float x0, float y0, float x1, float y1, float radius, int cornerSegments = -1);
  static int CornerSegments(float radius);
  // points <= 0 picks a count from the radii; outlines meant for one Band must share it.
  static Outline Ellipse(float cx, float cy, float rx, float ry, int points = 0);
  static int EllipsePoints(float rx, float ry);
  // A thick line from a to b with round ends.
  static Outline Capsule(Vector2 a, Vector2 b, float halfWidth);

 private:
  int Add(Vector2 local, Rgba8 color);
  void Triangle(bool blend, int a, int b, int c);
  void SoftEdge(const Outline& outline, const std::vector<int>& rim, Rgba8 color, float side);

  std::vector<MeshVertex> vertices_;
  std::vector<int> indices_;
  std::vector<Run> runs_;
  std::vector<std::size_t> pieces_;  // where each piece starts in indices_
  float cx_ = 0, cy_ = 0, cos_ = 1, sin_ = 0;
};

}  // namespace engine
