// Draws the engine's current scene as the engine holds it, over the whole output of an
// SDL_Renderer: the world through the main camera (sprites as their shapes, farther z first, then
// by sortingOrder; world labels with the sprite they sit on), then the UI canvases in the event
// system's draw order (images with fill and rotation, labels, switches, dimmed disabled buttons,
// highlight rings where an Animator has "Sellected" set, scroll views clipped to their viewport).
// The canvas is letterboxed into the output. The renderer knows no game classes.
//
// The SDL_Renderer belongs to the caller and must outlive this object; the shape painter and the
// text cache (with its textures) belong to it. The window loop and the offscreen frames call Draw
// once per frame on the main thread; Draw does not present.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frontend/sdl/Letterbox.h"
#include "frontend/sdl/ShapePainter.h"
#include "frontend/sdl/TextCache.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace sdlfront {

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, std::string fontFolder = kSystemFontFolder);

  void Draw(engine::Engine& engine);

  const TextCache& text() const { return text_; }

 private:
  struct WorldItem {
    float z;
    int order;
    int kind;  // sprites before the labels on them
    size_t sequence;
    engine::GameObject* object;
    const engine::Component* look;
  };
  void DrawWorld(engine::Scene& scene, const engine::Camera& camera);
  void DrawUi(engine::Scene& scene);
  void DrawUiObject(engine::GameObject& obj);
  void DrawSwitch(const Box& box, bool on, bool dimmed);
  void DrawLabel(const engine::Text& text, float pixelSize, SDL_FPoint anchor, float maxWidth, float maxHeight,
                 engine::Color tint);
  void SetClip(const SDL_Rect* clip);

  SDL_Renderer* renderer_;
  ShapePainter shapes_;
  TextCache text_;
  Letterbox box_{1, 1};
  SDL_Rect canvasClip_{};
  SDL_Rect clip_{};
  std::vector<WorldItem> world_;
};

}  // namespace sdlfront
