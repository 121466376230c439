// Every shape a sprite can name is drawn where its picture says, in its colour, inside its box,
// and the same from the shape cache's textures as drawn straight.
#include "frontend/sdl/ShapePainter.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/sdl/RenderFixture.h"
#include "frontend/sdl/ShapeCache.h"
#include "scenes/IconFigures.h"

using engine::Color;
using engine::Shape;
using engine::Vector2;
using engine::DrawItem;
using rendertest::Shows;

namespace {

// The item a box sprite of `shape` makes (radius as a share of the shorter side, at scale 1), or
// an icon sprite of `figure`.
DrawItem Item(Shape shape, Color color, float side, float radiusShare = 0.3f, Color outline = {0, 0, 0, 0},
              float outlineWidth = 0, engine::FigureFn figure = nullptr) {
  DrawItem item;
  item.fill = color;
  item.outline = outline;
  item.outlineWidth = outlineWidth;
  if (shape == Shape::Rect || shape == Shape::RoundedRect) {
    item.kind = DrawItem::Kind::Box;
    item.radius = shape == Shape::Rect ? 0 : radiusShare * side;
  } else if (shape == Shape::Circle) {
    item.kind = DrawItem::Kind::Ellipse;
  } else {
    item.kind = DrawItem::Kind::Figure;
    item.figure = std::make_shared<const engine::Figure>(figure(color));
  }
  return item;
}

class ShapePainterTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 200;
  static constexpr float kBox = 160;  // the shape's box, centred in the frame

  void SetUp() override {
    rendertest::UseDummyDrivers();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_XRGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void Clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  engine::PixelBox Centred(float degrees = 0) const { return {kSize / 2.0f, kSize / 2.0f, kBox, kBox, degrees}; }
  // The pixel at a point of the box in its own units: (-0.5, -0.5) bottom left, (0.5, 0.5) top right.
  SDL_Color At(Vector2 unit) {
    SDL_RenderPresent(renderer_);
    int x = static_cast<int>(kSize / 2.0f + unit.x * kBox), y = static_cast<int>(kSize / 2.0f - unit.y * kBox);
    Uint32 v = static_cast<Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(ShapePainterTest, EveryShapeCoversItsPictureAndLeavesTheRestOfItsBox) {
  const Color ink = Color::Hex(0x3366CC), black{0, 0, 0, 1};
  struct Case {
    Shape shape;
    engine::FigureFn figure;
    std::vector<Vector2> inked, bare, detail;  // detail: a shade of the ink, neither ink nor background
  };
  const Case cases[] = {
      {Shape::Rect, nullptr, {{0, 0}, {0.47f, 0.47f}, {-0.47f, -0.47f}}, {{0.55f, 0}}, {}},
      {Shape::RoundedRect, nullptr, {{0, 0}, {0.46f, 0}, {0, -0.46f}}, {{0.48f, 0.48f}, {-0.48f, -0.48f}}, {}},
      {Shape::Circle, nullptr, {{0, 0}, {0.46f, 0}, {0, 0.46f}}, {{0.4f, 0.4f}, {-0.4f, -0.4f}}, {}},
      {Shape::Figure, figures::Check, {{-0.1f, -0.22f}, {0.3f, 0.22f}, {-0.3f, 0}}, {{0, 0.3f}, {-0.3f, -0.3f}, {-0.15f, 0.15f}}, {}},
      {Shape::Figure, figures::Play, {{0, 0}, {-0.2f, 0.25f}, {-0.2f, -0.25f}}, {{0.3f, 0.3f}, {-0.4f, 0}, {0.4f, 0}}, {}},
      {Shape::Figure, figures::Lock, {{-0.2f, -0.3f}, {0.2f, 0.15f}, {-0.2f, 0.15f}}, {{0, 0.15f}, {0.45f, 0.45f}, {0.4f, -0.3f}},
       {{0, -0.16f}}},
      {Shape::Figure, figures::Chest, {{-0.3f, -0.25f}, {0.3f, -0.2f}}, {{0, 0.45f}, {0.48f, -0.45f}}, {{-0.3f, 0.035f}, {0.3f, 0.2f}}},
      {Shape::Figure, figures::Gift, {{-0.25f, -0.3f}, {0.3f, -0.1f}}, {{0.45f, -0.3f}, {0.42f, 0.42f}}, {{0, -0.2f}, {-0.15f, 0.32f}}},
      {Shape::Figure, figures::Star, {{0, 0}, {0, 0.4f}, {0.4f, 0.1f}}, {{0, -0.4f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}, {}},
      {Shape::Figure, figures::Backspace, {{0.42f, 0}, {0.1f, 0}, {0, 0.28f}}, {{-0.12f, 0.1f}, {0, 0.45f}, {0.3f, 0}}, {}},
      {Shape::Figure, figures::Home, {{0, 0.3f}, {-0.2f, -0.3f}}, {{0.45f, -0.3f}, {-0.3f, 0.35f}}, {{0, -0.35f}}},
      {Shape::Figure, figures::BarChart, {{-0.27f, -0.2f}, {0, 0.05f}, {0.27f, 0.3f}, {0, -0.41f}}, {{-0.27f, 0.2f}, {0, 0.3f}, {-0.42f, 0.3f}}, {}},
      {Shape::Figure, figures::Calendar, {{0, 0}, {-0.17f, 0.38f}, {0.35f, -0.35f}}, {{0, 0.4f}, {0.47f, 0}}, {{0, 0.2f}, {-0.22f, -0.14f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(&c - cases));
    Clear();
    sdlfront::ShapePainter painter(renderer_);
    painter.Paint(Item(c.shape, ink, kBox, 0.3f, {0, 0, 0, 0}, 0, c.figure), Centred(), 1);
    for (auto p : c.inked) EXPECT_TRUE(Shows(At(p), ink, 8)) << "ink expected at " << p.x << "," << p.y;
    for (auto p : c.bare) EXPECT_TRUE(Shows(At(p), black)) << "nothing expected at " << p.x << "," << p.y;
    for (auto p : c.detail) {
      SDL_Color got = At(p);
      EXPECT_FALSE(Shows(got, ink, 8)) << "detail expected at " << p.x << "," << p.y;
      EXPECT_FALSE(Shows(got, black, 8)) << "detail expected at " << p.x << "," << p.y;
    }
  }
}

TEST_F(ShapePainterTest, AnOutlineRunsRoundTheEdgeOfBoxesAndEllipses) {
  for (Shape shape : {Shape::RoundedRect, Shape::Circle}) {
    SCOPED_TRACE(static_cast<int>(shape));
    Clear();
    sdlfront::ShapePainter painter(renderer_);
    painter.Paint(Item(shape, Color::Hex(0xFFD36B), kBox, 0.2f, Color::Hex(0x806040), 10), Centred(), 1);
    EXPECT_TRUE(Shows(At({0, 0}), Color::Hex(0xFFD36B)));
    for (Vector2 edge : {Vector2{0, -0.48f}, Vector2{0.47f, 0}, Vector2{-0.47f, 0}, Vector2{0, 0.47f}})
      EXPECT_TRUE(Shows(At(edge), Color::Hex(0x806040))) << edge.x << "," << edge.y;
  }
}

TEST_F(ShapePainterTest, AnOutlineAndAHighlightRingAreUnbrokenAllRound) {
  const Color outline = Color::Hex(0x806040);
  const engine::Sprite tile{"tile", Color::Hex(0xFFFFFF), Shape::RoundedRect, 0.25f, outline};
  sdlfront::ShapePainter painter(renderer_);
  // Pixels off the outline colour along the straight part of each side, `out` pixels from the centre.
  auto broken = [&](float cx, float cy, float straight, float out) {
    int missing = 0;
    for (float t = -straight; t <= straight; t += 1) {
      for (SDL_Point p : {SDL_Point{int(cx - out), int(cy + t)}, SDL_Point{int(cx + out), int(cy + t)},
                          SDL_Point{int(cx + t), int(cy - out)}, SDL_Point{int(cx + t), int(cy + out)}}) {
        SDL_RenderPresent(renderer_);
        Uint32 v = static_cast<Uint32*>(surface_->pixels)[p.y * (surface_->pitch / 4) + p.x];
        SDL_Color c;
        SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
        if (!Shows(c, outline, 8)) ++missing;
      }
    }
    return missing;
  };
  // Sizes and places that do not fall on whole pixels, where rounding would open gaps.
  for (float size : {100.0f, 123.3f, 137.5f, 151.7f, 160.0f}) {
    for (float offset : {0.0f, 0.3f, 0.55f}) {
      SCOPED_TRACE(std::to_string(size) + " at +" + std::to_string(offset));
      float c = kSize / 2.0f + offset, half = size / 2;
      Clear();
      painter.Paint(Item(Shape::RoundedRect, tile.color, size, tile.radius, outline, size * 0.06f), {c, c, size, size, 0}, 1);
      EXPECT_EQ(broken(c, c, half - size * 0.25f - 2, half - 1.5f), 0);
      Clear();
      DrawItem ring = Item(Shape::RoundedRect, {0, 0, 0, 0}, size, 0, outline, 8);
      ring.radius = 20;  // a ring of 8 round a box with corners of 12
      painter.Paint(ring, {c, c, size - 4, size - 4, 0}, 1);
      EXPECT_EQ(broken(c, c, half - 32, half - 6), 0);
    }
  }
}

TEST_F(ShapePainterTest, TranslucentColoursBlendWithWhatIsBehind) {
  Clear();
  sdlfront::ShapePainter painter(renderer_);
  painter.Paint(Item(Shape::Rect, {1, 1, 1, 0.5f}, kBox), Centred(), 1);
  EXPECT_TRUE(Shows(At({0, 0}), {0.5f, 0.5f, 0.5f, 1}, 3));
}

// A shape from the cache's texture shows the same pixels as the same shape drawn straight, to a
// rounding step, soft edges included, whatever its colour, outline, rotation or place between pixels.
TEST_F(ShapePainterTest, ACachedShapeLooksLikeTheShapeDrawnStraight) {
  const Color ink = Color::Hex(0x3366CC), outline = Color::Hex(0xF2C94C);
  struct Case {
    const char* what;
    DrawItem item;
    engine::PixelBox box;
  };
  const Case cases[] = {
      {"rounded box with outline", Item(Shape::RoundedRect, ink, 120, 0.25f, outline, 7), {100.25f, 99.5f, 120, 90, 0}},
      {"translucent ellipse", Item(Shape::Circle, {0.2f, 0.8f, 0.4f, 0.6f}, 100), {100.75f, 100.25f, 100, 70, 0}},
      {"turned box", Item(Shape::RoundedRect, ink, 100, 0.2f), {100.5f, 100, 100, 40, 30}},
      {"ring", Item(Shape::RoundedRect, {0, 0, 0, 0}, 100, 0.3f, outline, 6), {100, 100, 110, 110, 0}},
      {"icon", Item(Shape::Figure, ink, 140, 0, {0, 0, 0, 0}, 0, figures::Gift), {100.5f, 100.5f, 140, 140, 0}},
  };
  std::vector<Uint8> straight, cached;
  auto grab = [&](std::vector<Uint8>& out) {
    SDL_RenderPresent(renderer_);
    out.clear();
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        SDL_Color p;
        SDL_GetRGBA(static_cast<Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x], surface_->format, &p.r, &p.g,
                    &p.b, &p.a);
        out.insert(out.end(), {p.r, p.g, p.b});
      }
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sdlfront::ShapePainter painter(renderer_);
    sdlfront::ShapeCache cache(renderer_);
    SDL_SetRenderDrawColor(renderer_, 40, 90, 70, 255);
    SDL_RenderClear(renderer_);
    painter.Paint(c.item, c.box, 1);
    grab(straight);
    SDL_RenderClear(renderer_);
    cache.Paint(c.item, c.box, 1);  // first sight: into a texture, and blitted
    grab(cached);
    EXPECT_EQ(cache.renderCount(), 1);
    cache.Paint(c.item, c.box, 1);  // after: the same texture
    EXPECT_EQ(cache.renderCount(), 1);
    // Off by more than a rounding step: only the odd pixel of a soft edge, where SDL's triangles
    // cover a little more or less at one place than at another.
    int off = 0;
    for (size_t i = 0; i < straight.size(); i += 3)
      off += std::abs(straight[i] - cached[i]) > 3 || std::abs(straight[i + 1] - cached[i + 1]) > 3 ||
             std::abs(straight[i + 2] - cached[i + 2]) > 3;
    EXPECT_LE(off, 20);
    EXPECT_NE(straight, std::vector<Uint8>(straight.size(), straight[0]));  // something was drawn
  }
}

// A box too large for one texture keeps its edges in textures and fills its inside: the picture
// is the whole texture's, pixel for pixel, wherever it lands.
TEST_F(ShapePainterTest, ALargeBoxFilledInsideIsPixelForPixelItsWholeTexture) {
  const Color ink = Color::Hex(0x2B3A63);
  struct Case {
    const char* what;
    DrawItem item;
    engine::PixelBox box;
    long quads;  // drawn by the cache that splits
  };
  const Case cases[] = {
      {"plain box", Item(Shape::Rect, ink, 150), {100.3f, 99.6f, 150.7f, 140.4f, 0}, 5},
      {"rounded box", Item(Shape::RoundedRect, ink, 160, 0.2f), {99.75f, 100.5f, 160, 120, 0}, 5},
      {"translucent box", Item(Shape::Rect, {0.2f, 0.8f, 0.4f, 0.6f}, 150), {100, 100, 150, 150, 0}, 1},
      {"outlined rounded box", Item(Shape::RoundedRect, ink, 150, 0.25f, Color::Hex(0xF2C94C), 6),
       {100.5f, 100.25f, 150, 150, 0}, 5},
      {"ring", Item(Shape::RoundedRect, {0, 0, 0, 0}, 150, 0.25f, Color::Hex(0xF2C94C), 6), {100, 100, 150, 150, 0}, 1},
  };
  auto grab = [&] {  // the colours (the frame has no alpha)
    SDL_RenderPresent(renderer_);
    const Uint32* p = static_cast<const Uint32*>(surface_->pixels);
    std::vector<Uint32> out(p, p + kSize * (surface_->pitch / 4));
    for (Uint32& v : out) v &= 0xFFFFFFu;
    return out;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sdlfront::ShapeCache whole(renderer_, 1L << 40), split(renderer_);
    SDL_SetRenderDrawColor(renderer_, 40, 90, 70, 255);
    SDL_RenderClear(renderer_);
    whole.Paint(c.item, c.box, 1);
    const std::vector<Uint32> expected = grab();
    SDL_RenderClear(renderer_);
    split.Paint(c.item, c.box, 1);
    EXPECT_EQ(grab(), expected);
    EXPECT_EQ(split.calls(), c.quads);
  }
}

}  // namespace

namespace {

TEST_F(ShapePainterTest, ShapesNoLongerDrawnAreLetGo) {
  sdlfront::ShapeCache cache(renderer_);
  auto paint = [&](float size) {
    cache.Paint(Item(Shape::RoundedRect, Color::Hex(0x3366CC), size), {100, 100, size, size, 0}, 1);
    cache.EndFrame();
  };
  for (float size = 20; size < 120; size += 1) {
    paint(size);
    paint(size);  // seen twice: made into a texture
  }
  EXPECT_EQ(cache.textures(), 100u);
  for (int i = 0; i < 800; ++i) paint(60);
  EXPECT_EQ(cache.textures(), 1u);
}

}  // namespace
