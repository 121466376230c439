/*
 * Builds each icon as a list of simple pieces (polygons, rounded boxes, ellipses, strokes) with
 * coordinates from -0.5 to 0.5 about the centre and y up. The small lambdas in IconFigure and the
 * Letter and Sparkle helpers append to the same figure. Bodies go in first and details after them,
 * so the order of the calls is the stacking order and must be kept. No state outlives a call.
 */
#include "engine/IconFigure.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
// Moves each channel the share f of its way to 1: with f 0.55, a channel of 0.2 becomes 0.64.
// Alpha stays.
Color Lighten(Color c, float f) { return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a}; }
// A capital A of height h about (cx, cy), as strokes.
void Letter(Figure& f, float cx, float cy, float h, Color c) {
  // All sizes follow h, so the letter keeps its proportions; h 0.4 gives half 0.2, w 0.152 and t
  // 0.036.
  const float half = h / 2, w = h * 0.38f, t = h * 0.09f;
  f.pieces.push_back({FigurePiece::Kind::Stroke, {{cx - w, cy - half}, {cx, cy + half}, {cx + w, cy - half}}, t, false, c});
  // The bar ends slightly inside the legs' centre lines (0.5 w against 0.62 w at that height); the
  // strokes' thickness closes the gap.
  f.pieces.push_back({FigurePiece::Kind::Stroke, {{cx - w * 0.5f, cy - h * 0.12f}, {cx + w * 0.5f, cy - h * 0.12f}}, t, false, c});
}

// A four-pointed sparkle of radius r about (cx, cy).
void Sparkle(Figure& f, float cx, float cy, float r, Color c) {
  std::vector<Vector2> star;
  for (int i = 0; i < 8; ++i) {
    // Starts at the top and turns 45 degrees a step: even points are the tips at r, odd ones the
    // waists at 0.3 r.
    float a = kPi / 2 + i * kPi / 4, d = (i % 2 == 0) ? r : r * 0.3f;
    star.push_back({cx + d * std::cos(a), cy + d * std::sin(a)});
  }
  f.pieces.push_back({FigurePiece::Kind::Polygon, std::move(star), 0, false, c});
}
}  // namespace

Figure IconFigure(Shape shape, Color main) {
  const Color dark = Shade(main, 0.62f), light = Lighten(main, 0.55f), ink = Shade(main, 0.22f);
  using K = FigurePiece::Kind;
  Figure f;
  auto poly = [&](std::vector<Vector2> points, Color c) { f.pieces.push_back({K::Polygon, std::move(points), 0, false, c}); };
  auto box = [&](float x0, float y0, float x1, float y1, float r, Color c) {
    f.pieces.push_back({K::RoundedRect, {{x0, y0}, {x1, y1}}, r, false, c});
  };
  auto ellipse = [&](float cx, float cy, float rx, float ry, Color c) {
    // The second point holds the two radii, not a position.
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
      // The shackle runs up the right side, over a half circle of radius 0.2 about (0, 0.1), and
      // down the left. Its ends at y -0.02 lie under the body, whose top is at 0.04.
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
      // The dark band covers the lid's lower edge at 0.02, where lid and body overlap.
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
      // The knot spans y 0.225 to 0.335, joining the loops, which start at 0.245, to the lid,
      // which ends at 0.24.
      ellipse(0, 0.28f, 0.055f, 0.055f, main);
      break;
    case Shape::Star: {
      std::vector<Vector2> star;
      for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, tips and notches in turn. The shift down by 0.03 evens out
        // the space above and below: the top tip is at 0.45, the lowest ones near -0.42.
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
      // The chimney's foot at 0.12 lies inside the roof, whose slope there falls from about 0.29
      // to 0.18, so no gap shows.
      box(0.16f, 0.12f, 0.28f, 0.4f, 0.02f, main);
      poly({{-0.46f, 0.02f}, {0.46f, 0.02f}, {0, 0.44f}}, main);
      box(-0.32f, -0.44f, 0.32f, 0.06f, 0.03f, main);
      box(-0.08f, -0.44f, 0.08f, -0.14f, 0.03f, dark);
      break;
    case Shape::ChevronUp:
    case Shape::ChevronDown: {
      // The sign mirrors the chevron in y: the tip is at 0.16 for up and -0.16 for down.
      float s = shape == Shape::ChevronUp ? 1.0f : -1.0f;
      stroke({{-0.3f, -0.14f * s}, {0, 0.16f * s}, {0.3f, -0.14f * s}}, false, 0.08f, main);
      break;
    }
    case Shape::Gear: {
      // Eight square teeth round a ring; the hole is a dark disc, not a cut.
      std::vector<Vector2> outline;
      for (int i = 0; i < 8; ++i) {
        float a = 2 * kPi * i / 8;
        // Each k is a share of the tooth's 45 degree sector: feet at 16.2 degrees either side of
        // its middle on radius 0.3, corners at 9 degrees on 0.44. The angles must rise, or the
        // outline would cross itself.
        for (float k : {-0.36f, -0.2f, 0.2f, 0.36f}) {
          float r = (k == -0.36f || k == 0.36f) ? 0.3f : 0.44f;
          float b = a + k * kPi / 4;
          outline.push_back({r * std::cos(b), r * std::sin(b)});
        }
      }
      poly(outline, main);
      // Rounds out the straight edges that the outline leaves between neighbouring teeth.
      ellipse(0, 0, 0.3f, 0.3f, main);
      ellipse(0, 0, 0.13f, 0.13f, dark);
      break;
    }
    case Shape::BarChart:
      // Three bars rising on a base line.
      box(-0.38f, -0.34f, -0.16f, -0.04f, 0.04f, main);
      box(-0.11f, -0.34f, 0.11f, 0.14f, 0.04f, main);
      box(0.16f, -0.34f, 0.38f, 0.38f, 0.04f, main);
      stroke({{-0.46f, -0.41f}, {0.46f, -0.41f}}, false, 0.035f, main);
      break;
    case Shape::Calendar:
      box(-0.42f, -0.4f, 0.42f, 0.3f, 0.08f, main);
      box(-0.42f, 0.08f, 0.42f, 0.3f, 0.08f, dark);
      box(-0.22f, 0.2f, -0.12f, 0.44f, 0.04f, main);
      box(0.12f, 0.2f, 0.22f, 0.44f, 0.04f, main);
      // Six days in two rows.
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
          // Columns start at -0.29, -0.07 and 0.15, so the last ends at 0.29 and the block is
          // centred; the lower row ends at -0.38, just inside the page.
          float x = -0.29f + col * 0.22f, y = -0.14f - row * 0.18f;
          box(x, y - 0.06f, x + 0.14f, y + 0.06f, 0.02f, dark);
        }
      break;
    case Shape::RevealLetter:
      box(-0.34f, -0.38f, 0.26f, 0.22f, 0.08f, main);
      Letter(f, -0.04f, -0.08f, 0.4f, ink);
      Sparkle(f, 0.3f, 0.3f, 0.17f, light);
      break;
    case Shape::RevealLetters:
      box(-0.46f, -0.42f, -0.04f, 0.0f, 0.06f, main);
      Letter(f, -0.25f, -0.21f, 0.28f, ink);
      // The second tile sits 0.24 higher than the first, which frees the upper left and lower
      // right corners for the sparkles.
      box(0.02f, -0.18f, 0.44f, 0.24f, 0.06f, main);
      Letter(f, 0.23f, 0.03f, 0.28f, ink);
      Sparkle(f, -0.24f, 0.26f, 0.13f, light);
      Sparkle(f, 0.36f, -0.36f, 0.1f, light);
      break;
    case Shape::ShowKeys:
      box(-0.46f, -0.3f, 0.46f, 0.3f, 0.08f, main);
      for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 4; ++k) {
          float x = -0.35f + k * 0.2f, y = 0.06f - row * 0.2f;
          box(x, y, x + 0.14f, y + 0.13f, 0.03f, ink);
        }
      box(-0.2f, -0.24f, 0.2f, -0.16f, 0.03f, ink);
      break;
    case Shape::RevealWord:
      for (int k = 0; k < 3; ++k) {
        // Three tiles 0.28 wide with gaps of 0.04 fill -0.46 to 0.46 exactly; changing one size
        // means changing the others.
        float x = -0.46f + k * 0.32f;
        box(x, -0.2f, x + 0.28f, 0.08f, 0.05f, main);
        Letter(f, x + 0.14f, -0.06f, 0.18f, ink);
      }
      stroke({{-0.42f, 0.2f}, {0.42f, 0.2f}}, false, 0.035f, light);
      Sparkle(f, 0.0f, 0.33f, 0.12f, light);
      break;
    // The box shapes end here with an empty figure. So would a new icon shape without a case of
    // its own, and without a compiler warning.
    default:
      break;
  }
  return f;
}

}  // namespace engine
