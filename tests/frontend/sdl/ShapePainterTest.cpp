// Every shape a sprite can name is drawn where its picture says, in its colour, inside its box.
#include "frontend/sdl/ShapePainter.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/sdl/RenderFixture.h"

using engine::Color;
using engine::Shape;
using engine::Vector2;
using rendertest::Shows;

namespace {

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
  sdlfront::Box Centred(float degrees = 0) const { return {kSize / 2.0f, kSize / 2.0f, kBox, kBox, degrees}; }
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
    std::vector<Vector2> inked, bare, detail;  // detail: a shade of the ink, neither ink nor background
  };
  const Case cases[] = {
      {Shape::Rect, {{0, 0}, {0.47f, 0.47f}, {-0.47f, -0.47f}}, {{0.55f, 0}}, {}},
      {Shape::RoundedRect, {{0, 0}, {0.46f, 0}, {0, -0.46f}}, {{0.48f, 0.48f}, {-0.48f, -0.48f}}, {}},
      {Shape::Circle, {{0, 0}, {0.46f, 0}, {0, 0.46f}}, {{0.4f, 0.4f}, {-0.4f, -0.4f}}, {}},
      {Shape::Check, {{-0.1f, -0.22f}, {0.3f, 0.22f}, {-0.3f, 0}}, {{0, 0.3f}, {-0.3f, -0.3f}, {-0.15f, 0.15f}}, {}},
      {Shape::Play, {{0, 0}, {-0.2f, 0.25f}, {-0.2f, -0.25f}}, {{0.3f, 0.3f}, {-0.4f, 0}, {0.4f, 0}}, {}},
      {Shape::Lock, {{-0.2f, -0.3f}, {0.2f, 0.15f}, {-0.2f, 0.15f}}, {{0, 0.15f}, {0.45f, 0.45f}, {0.4f, -0.3f}},
       {{0, -0.16f}}},
      {Shape::Chest, {{-0.3f, -0.25f}, {0.3f, -0.2f}}, {{0, 0.45f}, {0.48f, -0.45f}}, {{-0.3f, 0.035f}, {0.3f, 0.2f}}},
      {Shape::Gift, {{-0.25f, -0.3f}, {0.3f, -0.1f}}, {{0.45f, -0.3f}, {0.42f, 0.42f}}, {{0, -0.2f}, {-0.15f, 0.32f}}},
      {Shape::Star, {{0, 0}, {0, 0.4f}, {0.4f, 0.1f}}, {{0, -0.4f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}, {}},
      {Shape::Backspace, {{0.42f, 0}, {0.1f, 0}, {0, 0.28f}}, {{-0.12f, 0.1f}, {0, 0.45f}, {0.3f, 0}}, {}},
      {Shape::Home, {{0, 0.3f}, {-0.2f, -0.3f}}, {{0.45f, -0.3f}, {-0.3f, 0.35f}}, {{0, -0.35f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    Clear();
    sdlfront::ShapePainter painter(renderer_);
    painter.Shape(c.shape, Centred(), ink, 0.3f);
    for (auto p : c.inked) EXPECT_TRUE(Shows(At(p), ink, 8)) << "ink expected at " << p.x << "," << p.y;
    for (auto p : c.bare) EXPECT_TRUE(Shows(At(p), black)) << "nothing expected at " << p.x << "," << p.y;
    for (auto p : c.detail) {
      SDL_Color got = At(p);
      EXPECT_FALSE(Shows(got, ink, 8)) << "detail expected at " << p.x << "," << p.y;
      EXPECT_FALSE(Shows(got, black, 8)) << "detail expected at " << p.x << "," << p.y;
    }
  }
}

TEST_F(ShapePainterTest, ASpriteIsItsColourTimesTheTintWithItsOutlineRoundTheEdge) {
  const engine::Sprite tile{"tile", Color::Hex(0xFFFFFF), Shape::RoundedRect, 0.2f, Color::Hex(0x806040)};
  Clear();
  sdlfront::ShapePainter painter(renderer_);
  painter.Sprite(&tile, Centred(), Color::Hex(0xFFD36B));
  EXPECT_TRUE(Shows(At({0, 0}), Color::Hex(0xFFD36B)));
  EXPECT_TRUE(Shows(At({0, -0.48f}), Color::Hex(0x806040)));  // outline: not tinted
  EXPECT_TRUE(Shows(At({0.47f, 0}), Color::Hex(0x806040)));

  Clear();
  painter.Sprite(nullptr, Centred(), Color::Hex(0x20A060));  // no look: a plain box in the tint
  EXPECT_TRUE(Shows(At({0.47f, 0.47f}), Color::Hex(0x20A060)));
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
      painter.Sprite(&tile, {c, c, size, size, 0}, {1, 1, 1, 1});
      EXPECT_EQ(broken(c, c, half - size * 0.25f - 2, half - 1.5f), 0);
      Clear();
      painter.Ring({c, c, size - 20, size - 20, 0}, 12, 8, outline);
      EXPECT_EQ(broken(c, c, half - 32, half - 6), 0);
    }
  }
}

TEST_F(ShapePainterTest, TranslucentColoursBlendWithWhatIsBehind) {
  Clear();
  sdlfront::ShapePainter painter(renderer_);
  painter.Shape(Shape::Rect, Centred(), {1, 1, 1, 0.5f});
  EXPECT_TRUE(Shows(At({0, 0}), {0.5f, 0.5f, 0.5f, 1}, 3));
}

}  // namespace
