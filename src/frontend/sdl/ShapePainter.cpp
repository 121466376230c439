/*
 * Turns a draw item into one mesh of coloured pieces laid out about the box's centre, which Begin
 * receives together with the rotation. Build fills the shared mesh_, going through Figure and
 * Stroke for icons, and Paint submits what Build left there. Pieces are added back to front, so
 * their order decides what covers what.
 */
#include "frontend/sdl/ShapePainter.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

using engine::DrawItem;
using engine::FigurePiece;
using engine::Vector2;

namespace {
// Clamped before scaling, as a value outside 0 to 1 would not fit a Uint8; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

SDL_Color ToSdl(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

long ShapePainter::Paint(const DrawItem& item, const Box& box, float scale) {
  if (box.width <= 0 || box.height <= 0) return 0;
  Build(item, box, scale);
  return mesh_.Submit(renderer_, calls_);
}

const Mesh& ShapePainter::Build(const DrawItem& item, const Box& box, float scale) {
  mesh_.Begin(box.cx, box.cy, box.degrees);
  if (box.width <= 0 || box.height <= 0) return mesh_;
  const float hw = box.width / 2, hh = box.height / 2, shorter = std::min(box.width, box.height);
  if (item.kind == DrawItem::Kind::Figure) {
    // A figure scales by the shorter side and so keeps its proportions: in a 100x40 box its side
    // is 40. An item without a figure gets no pieces.
    if (item.figure) Figure(*item.figure, shorter);
    return mesh_;
  }
  const bool ellipse = item.kind == DrawItem::Kind::Ellipse;
  // At most half the shorter side, so opposite corners cannot overlap: a radius of 30 pixels in a
  // 100x40 box becomes 20. The outline width has the same limit, which keeps the inset body from
  // turning inside out.
  const float r = std::clamp(item.radius * scale, 0.0f, shorter / 2);
  const float w = std::min(item.outlineWidth * scale, shorter / 2);
  // Outlines meant for one band share their point count.
  const int points = ellipse ? Mesh::EllipsePoints(hw, hh) : Mesh::CornerSegments(r);
  // The corner radius shrinks with the inset, so both edges of a band curve about the same
  // centres: radius 8 inset by 3 gives 5.
  auto body = [&](float inset, int count) {
    if (ellipse) return Mesh::Ellipse(0, 0, hw - inset, hh - inset, count);
    return Mesh::RoundedRect(-hw + inset, -hh + inset, hw - inset, hh - inset, std::max(r - inset, 0.0f), count);
  };
  const SDL_Color fill = ToSdl(item.fill), outline = ToSdl(item.outline);
  if (outline.a > 0 && w > 0) {
    // The fill covers the band's inner edge; with no fill the band is a ring, soft on both sides.
    mesh_.Band(body(0, points), body(w, points), outline, fill.a == 0);
    mesh_.Fill(body(w, ellipse ? 0 : -1), fill);
  } else {
    mesh_.Fill(body(0, ellipse ? 0 : -1), fill);
  }
  return mesh_;
}

void ShapePainter::Stroke(const Outline& points, bool closed, float halfWidth, SDL_Color color) {
  if (points.size() < 2) return;
  // A closed line of 4 points has 4 segments, the last running from point 3 back to point 0
  // through the modulo; an open one has 3. The check above also keeps size() - 1 from wrapping on
  // an empty outline.
  size_t segments = closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < segments; ++i)
    mesh_.Fill(Mesh::Capsule(points[i], points[(i + 1) % points.size()], halfWidth), color);
}

// A figure's pieces are in units of its side, about the box's centre.
void ShapePainter::Figure(const engine::Figure& figure, float s) {
  for (const FigurePiece& piece : figure.pieces) {
    const SDL_Color c = ToSdl(piece.color);
    const auto& p = piece.points;
    switch (piece.kind) {
      case FigurePiece::Kind::Polygon: {
        Outline o(p.size());
        for (size_t i = 0; i < p.size(); ++i) o[i] = p[i] * s;
        mesh_.Fill(o, c);
        break;
      }
      case FigurePiece::Kind::RoundedRect:
        // The two points are opposite corners; a piece with another count is skipped.
        if (p.size() == 2) mesh_.Fill(Mesh::RoundedRect(p[0].x * s, p[0].y * s, p[1].x * s, p[1].y * s, piece.radius * s), c);
        break;
      case FigurePiece::Kind::Ellipse:
        // Here the first point is the centre and the second holds the two radii.
        if (p.size() == 2) mesh_.Fill(Mesh::Ellipse(p[0].x * s, p[0].y * s, p[1].x * s, p[1].y * s), c);
        break;
      case FigurePiece::Kind::Stroke: {
        Outline o(p.size());
        for (size_t i = 0; i < p.size(); ++i) o[i] = p[i] * s;
        // For a stroke, the piece's radius is half the line's width.
        Stroke(o, piece.closed, piece.radius * s, c);
        break;
      }
    }
  }
}

}  // namespace sdlfront
