#include "frontend/sdl/ShapePainter.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

using engine::Color;
using engine::Shape;
using engine::Vector2;

namespace {
constexpr float kOutlineShare = 0.06f;  // outline width as a share of the shorter side

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color Lighten(Color c, float f) { return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a}; }
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void ShapePainter::Sprite(const engine::Sprite* sprite, const Box& box, Color tint) {
  if (!sprite) {
    Shape(Shape::Rect, box, tint);
    return;
  }
  Shape(sprite->shape, box, Multiply(sprite->color, tint), sprite->radius, Multiply(sprite->outline, {1, 1, 1, tint.a}));
}

void ShapePainter::Shape(engine::Shape shape, const Box& box, Color color, float radiusShare, Color outline) {
  if (box.width <= 0 || box.height <= 0) return;
  mesh_.Begin(box.cx, box.cy, box.degrees);
  const float hw = box.width / 2, hh = box.height / 2, shorter = std::min(box.width, box.height);
  switch (shape) {
    case Shape::Rect:
    case Shape::RoundedRect:
    case Shape::Circle: {
      float r = shape == Shape::Rect ? 0 : std::clamp(radiusShare, 0.0f, 0.5f) * shorter;
      auto body = [&](float inset, int segments) {
        if (shape == Shape::Circle) return Mesh::Ellipse(0, 0, hw - inset, hh - inset);
        return Mesh::RoundedRect(-hw + inset, -hh + inset, hw - inset, hh - inset, std::max(r - inset, 0.0f), segments);
      };
      if (outline.a > 0) {
        float w = std::max(1.0f, shorter * kOutlineShare);
        int segments = Mesh::CornerSegments(r);
        mesh_.Band(body(0, segments), body(w, segments), ToSdl(outline), false);
        mesh_.Fill(body(w, -1), ToSdl(color));
      } else {
        mesh_.Fill(body(0, -1), ToSdl(color));
      }
      break;
    }
    default:
      Icon(shape, shorter, color);
  }
  mesh_.Submit(renderer_);
}

void ShapePainter::Ring(const Box& box, float radius, float thickness, Color color) {
  mesh_.Begin(box.cx, box.cy, box.degrees);
  const float hw = box.width / 2, hh = box.height / 2, t = thickness;
  int segments = Mesh::CornerSegments(radius + t);
  mesh_.Band(Mesh::RoundedRect(-hw - t, -hh - t, hw + t, hh + t, radius + t, segments),
             Mesh::RoundedRect(-hw, -hh, hw, hh, radius, segments), ToSdl(color), true);
  mesh_.Submit(renderer_);
}

void ShapePainter::Stroke(const Outline& points, bool closed, float halfWidth, SDL_Color color) {
  if (points.size() < 2) return;
  size_t segments = closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < segments; ++i)
    mesh_.Fill(Mesh::Capsule(points[i], points[(i + 1) % points.size()], halfWidth), color);
}

// Icons are drawn in a unit square scaled by s (the shorter side), details in darker or lighter
// shades of the icon's colour so that nothing needs cutting out.
void ShapePainter::Icon(engine::Shape shape, float s, Color color) {
  auto P = [s](float x, float y) { return Vector2{x * s, y * s}; };
  auto Box4 = [s](float x0, float y0, float x1, float y1, float r) {
    return Mesh::RoundedRect(x0 * s, y0 * s, x1 * s, y1 * s, r * s);
  };
  const SDL_Color main = ToSdl(color), dark = ToSdl(Shade(color, 0.62f)), light = ToSdl(Lighten(color, 0.55f));
  switch (shape) {
    case Shape::Check:
      Stroke({P(-0.32f, 0.02f), P(-0.1f, -0.22f), P(0.34f, 0.26f)}, false, 0.075f * s, main);
      break;
    case Shape::Play:
      mesh_.Fill({P(-0.24f, -0.34f), P(0.36f, 0), P(-0.24f, 0.34f)}, main);
      break;
    case Shape::Lock: {
      Outline arc;
      for (int i = 0; i <= 12; ++i) {
        float a = 3.14159265f * i / 12;
        arc.push_back(P(0.2f * std::cos(a), 0.1f + 0.2f * std::sin(a)));
      }
      arc.insert(arc.begin(), P(0.2f, -0.02f));
      arc.push_back(P(-0.2f, -0.02f));
      Stroke(arc, false, 0.055f * s, main);
      mesh_.Fill(Box4(-0.32f, -0.44f, 0.32f, 0.04f, 0.07f), main);
      mesh_.Fill(Mesh::Ellipse(0, -0.16f * s, 0.065f * s, 0.065f * s), dark);
      mesh_.Fill(Box4(-0.028f, -0.32f, 0.028f, -0.17f, 0.02f), dark);
      break;
    }
    case Shape::Chest:
      mesh_.Fill(Box4(-0.44f, -0.36f, 0.44f, 0.08f, 0.05f), main);
      mesh_.Fill(Box4(-0.44f, 0.02f, 0.44f, 0.34f, 0.13f), ToSdl(Lighten(color, 0.12f)));
      mesh_.Fill(Box4(-0.44f, 0.0f, 0.44f, 0.07f, 0), dark);
      mesh_.Fill(Box4(-0.08f, -0.1f, 0.08f, 0.14f, 0.03f), dark);
      mesh_.Fill(Box4(-0.03f, -0.05f, 0.03f, 0.04f, 0.01f), light);
      break;
    case Shape::Gift:
      mesh_.Fill(Box4(-0.36f, -0.44f, 0.36f, 0.08f, 0.04f), main);
      mesh_.Fill(Box4(-0.43f, 0.06f, 0.43f, 0.24f, 0.04f), ToSdl(Shade(color, 0.85f)));
      mesh_.Fill(Box4(-0.065f, -0.44f, 0.065f, 0.24f, 0), light);
      mesh_.Fill(Mesh::Ellipse(-0.13f * s, 0.32f * s, 0.13f * s, 0.075f * s), light);
      mesh_.Fill(Mesh::Ellipse(0.13f * s, 0.32f * s, 0.13f * s, 0.075f * s), light);
      mesh_.Fill(Mesh::Ellipse(0, 0.28f * s, 0.055f * s, 0.055f * s), main);
      break;
    case Shape::Star: {
      Outline star;
      for (int i = 0; i < 10; ++i) {
        float a = 3.14159265f / 2 + i * 3.14159265f / 5;
        float r = (i % 2 == 0) ? 0.48f : 0.2f;
        star.push_back(P(r * std::cos(a), r * std::sin(a) - 0.03f));
      }
      mesh_.Fill(star, main);
      break;
    }
    case Shape::Backspace:
      Stroke({P(-0.44f, 0), P(-0.18f, -0.28f), P(0.42f, -0.28f), P(0.42f, 0.28f), P(-0.18f, 0.28f)}, true,
             0.045f * s, main);
      Stroke({P(-0.02f, -0.12f), P(0.22f, 0.12f)}, false, 0.045f * s, main);
      Stroke({P(-0.02f, 0.12f), P(0.22f, -0.12f)}, false, 0.045f * s, main);
      break;
    case Shape::Home:
      mesh_.Fill(Box4(0.16f, 0.12f, 0.28f, 0.4f, 0.02f), main);
      mesh_.Fill({P(-0.46f, 0.02f), P(0.46f, 0.02f), P(0, 0.44f)}, main);
      mesh_.Fill(Box4(-0.32f, -0.44f, 0.32f, 0.06f, 0.03f), main);
      mesh_.Fill(Box4(-0.08f, -0.44f, 0.08f, -0.14f, 0.03f), dark);
      break;
    default:
      break;
  }
}

}  // namespace sdlfront
