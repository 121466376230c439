/*
 * Draws each icon as a stack of simple pieces around the origin, with x to the right and y up and
 * the coordinates kept within half a unit of it. Each function fills a local FigureKit and returns
 * its figure, so calls share no state. Pieces are painted in the order they are added, so details
 * come after the shapes they lie on. Darker and lighter tones are worked out from `main`, so one
 * colour argument recolours a whole icon.
 */
#include "scenes/IconFigures.h"

#include <cmath>

#include "engine/FigureKit.h"

namespace figures {

using engine::Color;
using engine::Figure;
using engine::FigureKit;
using engine::Lighten;
using engine::Shade;
using engine::Vector2;

namespace {
// The map's arrows: a chevron pointing up (s = 1) or down (s = -1).
Figure Chevron(Color main, float s) {
  // `s` multiplies only the heights, so -1 mirrors the shape: the tip goes from 0.16 to -0.16 and
  // the ends from -0.14 to 0.14.
  FigureKit f;
  f.Stroke({{-0.3f, -0.14f * s}, {0, 0.16f * s}, {0.3f, -0.14f * s}}, false, 0.08f, main);
  return f.figure;
}
}  // namespace

Figure Check(Color main) {
  FigureKit f;
  f.Stroke({{-0.32f, 0.02f}, {-0.1f, -0.22f}, {0.34f, 0.26f}}, false, 0.075f, main);
  return f.figure;
}

Figure Play(Color main) {
  FigureKit f;
  // The triangle reaches further right than left because its weight lies towards the flat side:
  // its corners average x = -0.04, close to the middle.
  f.Polygon({{-0.24f, -0.34f}, {0.36f, 0}, {-0.24f, 0.34f}}, main);
  return f.figure;
}

Figure Lock(Color main) {
  FigureKit f;
  const Color dark = Shade(main, 0.62f);
  std::vector<Vector2> arc{{0.2f, -0.02f}};
  // Thirteen points make a half circle of radius 0.2 around (0, 0.1), from right to left; i = 6
  // gives the top at (0, 0.3). The points added before and after the loop extend it into straight
  // legs.
  for (int i = 0; i <= 12; ++i) {
    float a = FigureKit::kPi * i / 12;
    arc.push_back({0.2f * std::cos(a), 0.1f + 0.2f * std::sin(a)});
  }
  arc.push_back({-0.2f, -0.02f});
  f.Stroke(arc, false, 0.055f, main);
  // The body's top, at 0.04, is above the legs' ends at -0.02, so painting it after the shackle
  // hides them.
  f.Box(-0.32f, -0.44f, 0.32f, 0.04f, 0.07f, main);
  f.Ellipse(0, -0.16f, 0.065f, 0.065f, dark);
  f.Box(-0.028f, -0.32f, 0.028f, -0.17f, 0.02f, dark);
  return f.figure;
}

Figure Chest(Color main) {
  FigureKit f;
  const Color dark = Shade(main, 0.62f);
  const Color light = Lighten(main, 0.55f);
  f.Box(-0.44f, -0.36f, 0.44f, 0.08f, 0.05f, main);
  f.Box(-0.44f, 0.02f, 0.44f, 0.34f, 0.13f, Lighten(main, 0.12f));
  // Painted last of the three large boxes, the dark band covers the seam where the lid, from 0.02,
  // overlaps the body, up to 0.08.
  f.Box(-0.44f, 0.0f, 0.44f, 0.07f, 0, dark);
  f.Box(-0.08f, -0.1f, 0.08f, 0.14f, 0.03f, dark);
  f.Box(-0.03f, -0.05f, 0.03f, 0.04f, 0.01f, light);
  return f.figure;
}

Figure Gift(Color main) {
  FigureKit f;
  const Color light = Lighten(main, 0.55f);
  f.Box(-0.36f, -0.44f, 0.36f, 0.08f, 0.04f, main);
  f.Box(-0.43f, 0.06f, 0.43f, 0.24f, 0.04f, Shade(main, 0.85f));
  f.Box(-0.065f, -0.44f, 0.065f, 0.24f, 0, light);
  f.Ellipse(-0.13f, 0.32f, 0.13f, 0.075f, light);
  f.Ellipse(0.13f, 0.32f, 0.13f, 0.075f, light);
  // The knot takes the box's colour so that it shows against the two light loops it joins.
  f.Ellipse(0, 0.28f, 0.055f, 0.055f, main);
  return f.figure;
}

Figure Star(Color main) {
  FigureKit f;
  std::vector<Vector2> star;
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart from the top, alternate between tip and notch. i = 0 gives (0,
    // 0.45); the shift of -0.03 centres the star, whose lowest tips are near -0.42.
    float a = FigureKit::kPi / 2 + i * FigureKit::kPi / 5;
    float r = (i % 2 == 0) ? 0.48f : 0.2f;
    star.push_back({r * std::cos(a), r * std::sin(a) - 0.03f});
  }
  f.Polygon(star, main);
  return f.figure;
}

Figure Backspace(Color main) {
  FigureKit f;
  f.Stroke({{-0.44f, 0}, {-0.18f, -0.28f}, {0.42f, -0.28f}, {0.42f, 0.28f}, {-0.18f, 0.28f}}, true, 0.045f, main);
  f.Stroke({{-0.02f, -0.12f}, {0.22f, 0.12f}}, false, 0.045f, main);
  f.Stroke({{-0.02f, 0.12f}, {0.22f, -0.12f}}, false, 0.045f, main);
  return f.figure;
}

Figure Home(Color main) {
  FigureKit f;
  const Color dark = Shade(main, 0.62f);
  // The chimney's foot, at 0.12, is inside the roof, whose slope is at about 0.29 and 0.18 above
  // the chimney's sides, so only its top shows.
  f.Box(0.16f, 0.12f, 0.28f, 0.4f, 0.02f, main);
  f.Polygon({{-0.46f, 0.02f}, {0.46f, 0.02f}, {0, 0.44f}}, main);
  f.Box(-0.32f, -0.44f, 0.32f, 0.06f, 0.03f, main);
  f.Box(-0.08f, -0.44f, 0.08f, -0.14f, 0.03f, dark);
  return f.figure;
}

Figure Gear(Color main) {
  FigureKit f;
  const Color dark = Shade(main, 0.62f);
  // Eight square teeth round a ring; the hole is a dark disc, not a cut.
  std::vector<Vector2> outline;
  for (int i = 0; i < 8; ++i) {
    float a = 2 * FigureKit::kPi * i / 8;
    // `k` is a share of the 45 degrees between teeth: the first tooth has its feet at -16.2 and
    // 16.2 degrees and its tip from -9 to 9.
    for (float k : {-0.36f, -0.2f, 0.2f, 0.36f}) {
      // The exact float comparison holds because `k` is copied from these same literals; change
      // both lines together.
      float r = (k == -0.36f || k == 0.36f) ? 0.3f : 0.44f;
      float b = a + k * FigureKit::kPi / 4;
      outline.push_back({r * std::cos(b), r * std::sin(b)});
    }
  }
  f.Polygon(outline, main);
  // The outline runs straight from tooth to tooth, so this disc of the feet's radius rounds the
  // gaps.
  f.Ellipse(0, 0, 0.3f, 0.3f, main);
  f.Ellipse(0, 0, 0.13f, 0.13f, dark);
  return f.figure;
}

Figure BarChart(Color main) {
  FigureKit f;
  // Three bars rising on a base line.
  f.Box(-0.38f, -0.34f, -0.16f, -0.04f, 0.04f, main);
  f.Box(-0.11f, -0.34f, 0.11f, 0.14f, 0.04f, main);
  f.Box(0.16f, -0.34f, 0.38f, 0.38f, 0.04f, main);
  f.Stroke({{-0.46f, -0.41f}, {0.46f, -0.41f}}, false, 0.035f, main);
  return f.figure;
}

Figure Calendar(Color main) {
  FigureKit f;
  const Color dark = Shade(main, 0.62f);
  f.Box(-0.42f, -0.4f, 0.42f, 0.3f, 0.08f, main);
  f.Box(-0.42f, 0.08f, 0.42f, 0.3f, 0.08f, dark);
  f.Box(-0.22f, 0.2f, -0.12f, 0.44f, 0.04f, main);
  f.Box(0.12f, 0.2f, 0.22f, 0.44f, 0.04f, main);
  // Six days in two rows.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      // Columns start at -0.29, -0.07 and 0.15, each 0.14 wide, so they end at 0.29 and stay
      // centred; the lower row ends at -0.38, just inside the page.
      float x = -0.29f + col * 0.22f, y = -0.14f - row * 0.18f;
      f.Box(x, y - 0.06f, x + 0.14f, y + 0.06f, 0.02f, dark);
    }
  return f.figure;
}

Figure ChevronUp(Color main) { return Chevron(main, 1); }
Figure ChevronDown(Color main) { return Chevron(main, -1); }

}  // namespace figures
