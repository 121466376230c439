// What one frame shows, as plain draw commands in painting order, read from the engine's current
// scene: the world through the main camera (sprites as their shapes, farther z first, then by
// sortingOrder; world labels with the sprite they sit on), then the UI canvases in the event
// system's draw order (images with fill and rotation, labels, switches, dimmed disabled controls,
// highlight rings where an Animator has "Sellected" set, scroll views clipped to their viewport),
// all letterboxed into an output of a given size. Two lists compare equal exactly when they would
// paint the same picture, which lets the window skip repainting a frame that did not change.
//
// A plain value: it copies what it needs, except the engine's Sprites, which it points at (they
// are defined once for the program). The SceneRenderer builds and paints it on the main thread.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "frontend/sdl/Letterbox.h"
#include "frontend/sdl/ShapePainter.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace sdlfront {

struct DrawCommand {
  enum class Kind { Sprite, Shape, Ring, Text };
  Kind kind = Kind::Sprite;
  SDL_Rect clip{};      // pixels the command may touch
  Box box;              // where; for Text, cx and cy are the anchor
  engine::Color color;  // Sprite: tint; the others: colour
  const engine::Sprite* sprite = nullptr;    // Sprite
  engine::Shape shape = engine::Shape::Rect;  // Shape
  float radius = 0;     // Shape: corner radius share; Ring: corner radius in pixels
  float thickness = 0;  // Ring
  std::string text;     // Text, already in capitals when the label asks for them
  float pixelSize = 0, maxWidth = 0, maxHeight = 0;
  bool bold = false;
  engine::TextAlign align = engine::TextAlign::Center;

  bool operator==(const DrawCommand& o) const;
};

class DrawList {
 public:
  void Build(engine::Engine& engine, int outputWidth, int outputHeight);

  const Letterbox& letterbox() const { return box_; }
  engine::Color background() const { return background_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

  bool operator==(const DrawList& other) const;

 private:
  struct WorldItem {
    float z;
    int order;
    int kind;  // sprites before the labels on them
    size_t sequence;
    engine::GameObject* object;
    const engine::Component* look;
  };
  void AddWorld(engine::Scene& scene, const engine::Camera& camera);
  void AddUiObject(engine::GameObject& obj);
  void AddSwitch(const SDL_Rect& clip, const Box& box, bool on, bool dimmed);
  void AddShape(const SDL_Rect& clip, const Box& box, engine::Shape shape, engine::Color color, float radiusShare);
  void AddText(const engine::Text& text, const SDL_Rect& clip, SDL_FPoint anchor, float pixelSize, float maxWidth,
               float maxHeight, bool dimmed);
  void AddRing(const SDL_Rect& clip, const Box& box, const engine::Sprite* look);

  Letterbox box_{1, 1};
  engine::Color background_;
  SDL_Rect canvas_{};
  std::vector<DrawCommand> commands_;
  std::vector<WorldItem> world_;  // scratch, kept to reuse its memory
};

}  // namespace sdlfront
