// What a figure function (Sprite.h) builds an icon with: filled pieces in units of the figure's
// side, origin at its centre, y up, and shades of the icon's colour for its details, so that
// nothing needs cutting out. The engine draws no icons itself; the game's looks do, with this.
// Plain values; any thread.
#pragma once
#include <utility>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

inline Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
inline Color Lighten(Color c, float f) { return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a}; }

struct FigureKit {
  static constexpr float kPi = 3.14159265f;
  Figure figure;

  void Polygon(std::vector<Vector2> points, Color c) {
    figure.pieces.push_back({FigurePiece::Kind::Polygon, std::move(points), 0, false, c});
  }
  void Box(float x0, float y0, float x1, float y1, float radius, Color c) {
    figure.pieces.push_back({FigurePiece::Kind::RoundedRect, {{x0, y0}, {x1, y1}}, radius, false, c});
  }
  void Ellipse(float cx, float cy, float rx, float ry, Color c) {
    figure.pieces.push_back({FigurePiece::Kind::Ellipse, {{cx, cy}, {rx, ry}}, 0, false, c});
  }
  void Stroke(std::vector<Vector2> points, bool closed, float halfWidth, Color c) {
    figure.pieces.push_back({FigurePiece::Kind::Stroke, std::move(points), halfWidth, closed, c});
  }
};

}  // namespace engine
