/*
 * Turns one draw item and its pixel box into coloured triangles. BuildShapeMesh sets the mesh's
 * origin and rotation from the box first, so all later coordinates are pixels measured from the
 * box's centre. Figures then go piece by piece through AddFigure, while boxes and ellipses share
 * one outline builder that serves both fill and band.
 */
#include "engine/ShapeMesh.h"

#include <algorithm>

namespace engine {

namespace {
// A closed line has one segment more than an open one, and the modulo leads it from the last point
// back to the first: three points give three capsules closed, two open.
void Stroke(Mesh& mesh, const Outline& points, bool closed, float halfWidth, Rgba8 color) {
  if (points.size() < 2) return;
  size_t segments = closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < segments; ++i) mesh.Fill(Mesh::Capsule(points[i], points[(i + 1) % points.size()], halfWidth), color);
}

// A figure's pieces are in units of its side, about the box's centre.
void AddFigure(Mesh& mesh, const Figure& figure, float s) {
  for (const FigurePiece& piece : figure.pieces) {
    const Rgba8 c = ToRgba8(piece.color);
    const auto& p = piece.points;
    Outline scaled(p.size());
    for (size_t i = 0; i < p.size(); ++i) scaled[i] = p[i] * s;
    switch (piece.kind) {
      case FigurePiece::Kind::Polygon:
        mesh.Fill(scaled, c);
        break;
      case FigurePiece::Kind::RoundedRect:
        // Two points are the opposite corners here, but centre and radii for an ellipse; a piece
        // with any other count is skipped.
        if (p.size() == 2) mesh.Fill(Mesh::RoundedRect(scaled[0].x, scaled[0].y, scaled[1].x, scaled[1].y, piece.radius * s), c);
        break;
      case FigurePiece::Kind::Ellipse:
        if (p.size() == 2) mesh.Fill(Mesh::Ellipse(scaled[0].x, scaled[0].y, scaled[1].x, scaled[1].y), c);
        break;
      case FigurePiece::Kind::Stroke:
        Stroke(mesh, scaled, piece.closed, piece.radius * s, c);
        break;
    }
  }
}
}  // namespace

PixelBox ToPixels(const CanvasBox& b, const Letterbox& letterbox) {
  Vector2 c = letterbox.ToPixels({b.cx, b.cy});
  return {c.x, c.y, b.width * letterbox.scale(), b.height * letterbox.scale(), b.degrees};
}

void BuildShapeMesh(Mesh& mesh, const DrawItem& item, const PixelBox& box, float scale) {
  mesh.Begin(box.cx, box.cy, box.degrees);
  if (box.width <= 0 || box.height <= 0) return;
  const float hw = box.width / 2, hh = box.height / 2, shorter = std::min(box.width, box.height);
  if (item.kind == DrawItem::Kind::Figure) {
    if (item.figure) AddFigure(mesh, *item.figure, shorter);
    return;
  }
  const bool ellipse = item.kind == DrawItem::Kind::Ellipse;
  // A radius of 15 at scale 2 in a 100 by 40 box is 30, cut to 20, so opposite corners never
  // overlap.
  const float r = std::clamp(item.radius * scale, 0.0f, shorter / 2);
  const float w = std::min(item.outlineWidth * scale, shorter / 2);
  // Outlines meant for one band share their point count.
  const int points = ellipse ? Mesh::EllipsePoints(hw, hh) : Mesh::CornerSegments(r);
  // The corner radius shrinks with the inset to keep the band evenly wide: radius 10 inset by 4
  // leaves 6.
  auto body = [&](float inset, int count) {
    if (ellipse) return Mesh::Ellipse(0, 0, hw - inset, hh - inset, count);
    return Mesh::RoundedRect(-hw + inset, -hh + inset, hw - inset, hh - inset, std::max(r - inset, 0.0f), count);
  };
  const Rgba8 fill = ToRgba8(item.fill), outline = ToRgba8(item.outline);
  if (outline.a > 0 && w > 0) {
    // The fill covers the band's inner edge; with no fill the band is a ring, soft on both sides.
    mesh.Band(body(0, points), body(w, points), outline, fill.a == 0);
    mesh.Fill(body(w, ellipse ? 0 : -1), fill);
  } else {
    mesh.Fill(body(0, ellipse ? 0 : -1), fill);
  }
}

}  // namespace engine
