/*
 * Draws the power-up pictures from boxes, strokes and polygons gathered in a FigureKit, whose
 * figure is returned by value. Each function derives its lighter and darker tones from the one
 * colour passed in, and adds a tile before the letter that lies on it. Coordinates run from -0.5
 * to 0.5 about the centre.
 */
#include "core/PowerUpIcons.h"

#include <cmath>
#include <vector>

#include "engine/FigureKit.h"

namespace figures {

using engine::Color;
using engine::Figure;
using engine::FigureKit;
using engine::Lighten;
using engine::Shade;
using engine::Vector2;

namespace {
// A capital A of height h about (cx, cy), as strokes.
void Letter(FigureKit& f, float cx, float cy, float h, Color c) {
  // All sizes scale with h: for h = 0.4 the legs stand 0.152 either side of cx and the stroke is
  // 0.036.
  const float half = h / 2, w = h * 0.38f, t = h * 0.09f;
  f.Stroke({{cx - w, cy - half}, {cx, cy + half}, {cx + w, cy - half}}, false, t, c);
  f.Stroke({{cx - w * 0.5f, cy - h * 0.12f}, {cx + w * 0.5f, cy - h * 0.12f}}, false, t, c);
}

// A four-pointed sparkle of radius r about (cx, cy).
void Sparkle(FigureKit& f, float cx, float cy, float r, Color c) {
  std::vector<Vector2> star;
  for (int i = 0; i < 8; ++i) {
    // Even steps are tips at r, odd ones notches at 0.3 r, 45 degrees apart; the first tip is at
    // (cx, cy + r).
    float a = FigureKit::kPi / 2 + i * FigureKit::kPi / 4, d = (i % 2 == 0) ? r : r * 0.3f;
    star.push_back({cx + d * std::cos(a), cy + d * std::sin(a)});
  }
  f.Polygon(std::move(star), c);
}
}  // namespace

Figure RevealLetter(Color main) {
  FigureKit f;
  const Color light = Lighten(main, 0.55f);
  const Color ink = Shade(main, 0.22f);
  f.Box(-0.34f, -0.38f, 0.26f, 0.22f, 0.08f, main);
  Letter(f, -0.04f, -0.08f, 0.4f, ink);
  Sparkle(f, 0.3f, 0.3f, 0.17f, light);
  return f.figure;
}

Figure RevealLetters(Color main) {
  FigureKit f;
  const Color light = Lighten(main, 0.55f);
  const Color ink = Shade(main, 0.22f);
  f.Box(-0.46f, -0.42f, -0.04f, 0.0f, 0.06f, main);
  Letter(f, -0.25f, -0.21f, 0.28f, ink);
  f.Box(0.02f, -0.18f, 0.44f, 0.24f, 0.06f, main);
  Letter(f, 0.23f, 0.03f, 0.28f, ink);
  Sparkle(f, -0.24f, 0.26f, 0.13f, light);
  Sparkle(f, 0.36f, -0.36f, 0.1f, light);
  return f.figure;
}

Figure ShowKeys(Color main) {
  FigureKit f;
  const Color ink = Shade(main, 0.22f);
  f.Box(-0.46f, -0.3f, 0.46f, 0.3f, 0.08f, main);
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 4; ++k) {
      // Keys are 0.14 wide at a pitch of 0.2, leaving gaps of 0.06. The second row's bottom is at
      // -0.14, just clear of the long key's top at -0.16.
      float x = -0.35f + k * 0.2f, y = 0.06f - row * 0.2f;
      f.Box(x, y, x + 0.14f, y + 0.13f, 0.03f, ink);
    }
  f.Box(-0.2f, -0.24f, 0.2f, -0.16f, 0.03f, ink);
  return f.figure;
}

Figure RevealWord(Color main) {
  FigureKit f;
  const Color light = Lighten(main, 0.55f);
  const Color ink = Shade(main, 0.22f);
  for (int k = 0; k < 3; ++k) {
    // Tiles start at -0.46, -0.14 and 0.18; each is 0.28 wide, so the last ends at 0.46 and the
    // row is centred.
    float x = -0.46f + k * 0.32f;
    f.Box(x, -0.2f, x + 0.28f, 0.08f, 0.05f, main);
    Letter(f, x + 0.14f, -0.06f, 0.18f, ink);
  }
  f.Stroke({{-0.42f, 0.2f}, {0.42f, 0.2f}}, false, 0.035f, light);
  Sparkle(f, 0.0f, 0.33f, 0.12f, light);
  return f.figure;
}

}  // namespace figures
