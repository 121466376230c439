#include "engine/IconFigure.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color Lighten(Color c, float f) { return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a}; }
}  // namespace

Figure IconFigure(Shape shape, Color main) {
  const Color dark = Shade(main, 0.62f), light = Lighten(main, 0.55f);
  using K = FigurePiece::Kind;
  Figure f;
  auto poly = [&](std::vector<Vector2> points, Color c) { f.pieces.push_back({K::Polygon, std::move(points), 0, false, c}); };
  auto box = [&](float x0, float y0, float x1, float y1, float r, Color c) {
    f.pieces.push_back({K::RoundedRect, {{x0, y0}, {x1, y1}}, r, false, c});
  };
  auto ellipse = [&](float cx, float cy, float rx, float ry, Color c) {
    f.pieces.push_back({K::Ellipse, {{cx, cy}, {rx, ry}}, 0, false, c});
  };
  auto stroke = [&](std::vector<Vector2> points, bool closed, float half, Color c) {
    f.pieces.push_back({K::Stroke, std::move(points), half, closed, c});
  };
  switch (shape) {
    case Shape::Check:
      stroke({{-0.32f, 0.02f}, {-0.1f, -0.22f}, {0.34f, 0.26f}}, false, 0.075f, main);
      break;
    case Shape::Play:
      poly({{-0.24f, -0.34f}, {0.36f, 0}, {-0.24f, 0.34f}}, main);
      break;
    case Shape::Lock: {
      std::vector<Vector2> arc{{0.2f, -0.02f}};
      for (int i = 0; i <= 12; ++i) {
        float a = kPi * i / 12;
        arc.push_back({0.2f * std::cos(a), 0.1f + 0.2f * std::sin(a)});
      }
      arc.push_back({-0.2f, -0.02f});
      stroke(arc, false, 0.055f, main);
      box(-0.32f, -0.44f, 0.32f, 0.04f, 0.07f, main);
      ellipse(0, -0.16f, 0.065f, 0.065f, dark);
      box(-0.028f, -0.32f, 0.028f, -0.17f, 0.02f, dark);
      break;
    }
    case Shape::Chest:
      box(-0.44f, -0.36f, 0.44f, 0.08f, 0.05f, main);
      box(-0.44f, 0.02f, 0.44f, 0.34f, 0.13f, Lighten(main, 0.12f));
      box(-0.44f, 0.0f, 0.44f, 0.07f, 0, dark);
      box(-0.08f, -0.1f, 0.08f, 0.14f, 0.03f, dark);
      box(-0.03f, -0.05f, 0.03f, 0.04f, 0.01f, light);
      break;
    case Shape::Gift:
      box(-0.36f, -0.44f, 0.36f, 0.08f, 0.04f, main);
      box(-0.43f, 0.06f, 0.43f, 0.24f, 0.04f, Shade(main, 0.85f));
      box(-0.065f, -0.44f, 0.065f, 0.24f, 0, light);
      ellipse(-0.13f, 0.32f, 0.13f, 0.075f, light);
      ellipse(0.13f, 0.32f, 0.13f, 0.075f, light);
      ellipse(0, 0.28f, 0.055f, 0.055f, main);
      break;
    case Shape::Star: {
      std::vector<Vector2> star;
      for (int i = 0; i < 10; ++i) {
        float a = kPi / 2 + i * kPi / 5;
        float r = (i % 2 == 0) ? 0.48f : 0.2f;
        star.push_back({r * std::cos(a), r * std::sin(a) - 0.03f});
      }
      poly(star, main);
      break;
    }
    case Shape::Backspace:
      stroke({{-0.44f, 0}, {-0.18f, -0.28f}, {0.42f, -0.28f}, {0.42f, 0.28f}, {-0.18f, 0.28f}}, true, 0.045f, main);
      stroke({{-0.02f, -0.12f}, {0.22f, 0.12f}}, false, 0.045f, main);
      stroke({{-0.02f, 0.12f}, {0.22f, -0.12f}}, false, 0.045f, main);
      break;
    case Shape::Home:
      box(0.16f, 0.12f, 0.28f, 0.4f, 0.02f, main);
      poly({{-0.46f, 0.02f}, {0.46f, 0.02f}, {0, 0.44f}}, main);
      box(-0.32f, -0.44f, 0.32f, 0.06f, 0.03f, main);
      box(-0.08f, -0.44f, 0.08f, -0.14f, 0.03f, dark);
      break;
    case Shape::ChevronUp:
    case Shape::ChevronDown: {
      float s = shape == Shape::ChevronUp ? 1.0f : -1.0f;
      stroke({{-0.3f, -0.14f * s}, {0, 0.16f * s}, {0.3f, -0.14f * s}}, false, 0.08f, main);
      break;
    }
    case Shape::Gear: {
      // Eight square teeth round a ring; the hole is a dark disc, not a cut.
      std::vector<Vector2> outline;
      for (int i = 0; i < 8; ++i) {
        float a = 2 * kPi * i / 8;
        for (float k : {-0.36f, -0.2f, 0.2f, 0.36f}) {
          float r = (k == -0.36f || k == 0.36f) ? 0.3f : 0.44f;
          float b = a + k * kPi / 4;
          outline.push_back({r * std::cos(b), r * std::sin(b)});
        }
      }
      poly(outline, main);
      ellipse(0, 0, 0.3f, 0.3f, main);
      ellipse(0, 0, 0.13f, 0.13f, dark);
      break;
    }
    default:
      break;
  }
  return f;
}

}  // namespace engine
