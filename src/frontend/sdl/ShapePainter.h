// Draws the engine's named looks (engine::Sprite: colour, Shape, corner radius, outline) as vector
// shapes with SDL_RenderGeometry: rounded rectangles and circles for tiles, keys and panels, and
// simple icons (check, play, lock, chest, gift, star, backspace, home) that fill the largest
// centred square of their box. Owned by one SceneRenderer and drawing into its SDL_Renderer, which
// must outlive it; main thread only.
#pragma once
#include <SDL.h>

#include "engine/Math.h"
#include "engine/Sprite.h"
#include "frontend/sdl/Mesh.h"

namespace sdlfront {

// A box on the screen: centre and size in pixels (y down), rotation in degrees counter-clockwise.
struct Box {
  float cx = 0, cy = 0, width = 0, height = 0, degrees = 0;
  bool operator==(const Box&) const = default;
};

SDL_Color ToSdl(engine::Color c);
engine::Color Multiply(engine::Color a, engine::Color b);

class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The sprite's shape in sprite colour x tint, with its outline (a null sprite is a plain box).
  void Sprite(const engine::Sprite* sprite, const Box& box, engine::Color tint);
  void Shape(engine::Shape shape, const Box& box, engine::Color color, float radiusShare = 0.2f,
             engine::Color outline = {0, 0, 0, 0});
  // A band of `thickness` pixels just outside the box, with rounded corners of `radius` pixels.
  void Ring(const Box& box, float radius, float thickness, engine::Color color);

 private:
  void Icon(engine::Shape shape, float s, engine::Color color);
  void Stroke(const Outline& points, bool closed, float halfWidth, SDL_Color color);

  SDL_Renderer* renderer_;
  Mesh mesh_;
};

}  // namespace sdlfront
