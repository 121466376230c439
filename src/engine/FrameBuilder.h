// Turns the engine's current scene into the frame's DrawList: the world through the main camera
// (sprites as their shapes, farther z first, then by sortingOrder; world labels with the sprite
// they sit on), then the UI canvases in the event system's draw order (images with fill and
// rotation, labels, switches, dimmed disabled controls, pressed buttons, highlight and focus
// rings, scroll views clipped to their viewport), every look decided by the engine's FrameLooks,
// laid out for an output size, every label fitted into its box (TextMeasure::Fit).
//
// Owns the list it returns (valid until the next Build), the figures of the icons it has met and
// the labels it has fitted; one per painter, main thread, after Engine::Step.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/DrawList.h"
#include "engine/FrameLooks.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"
#include "engine/TextMeasure.h"

namespace engine {

class Camera;
class Component;
class Engine;
class GameObject;
class PointerHandler;
class Scene;
struct Sprite;

class FrameBuilder {
 public:
  const DrawList& Build(Engine& engine, PixelSize output);

  // Builds the frame for the painter's output and paints it; returns whether the output changed.
  bool PaintFrame(Engine& engine, Painter& painter);

 private:
  struct WorldItem {
    float z;
    int order;
    int kind;  // sprites before the labels on them
    size_t sequence;
    GameObject* object;
    const Component* look;
  };
  struct ClipBox {
    float x0, y0, x1, y1;  // canvas units
  };
  void AddWorld(Scene& scene, const Camera& camera);
  void AddUiObject(GameObject& obj);
  void SetClip(const ClipBox& clip);
  void AddSprite(const Sprite* sprite, const CanvasBox& box, Color tint);
  void AddShape(Shape shape, const CanvasBox& box, Color color, float radiusShare, Color outline,
                FigureFn figure = nullptr);
  void AddSwitch(const CanvasBox& box, bool on, bool dimmed);
  void AddRing(const CanvasBox& box, const Sprite* look, Color color, float share, float minPixels);
  void AddText(const Text& text, Vector2 anchor, float fontSize, float maxWidth, float maxHeight, bool dimmed);
  Color Dim(Color c) const;
  // The label fitted into its box for this output, remembered: the same labels come every frame.
  const FittedText& Fitted(const std::string& text, float fontSize, bool bold, float maxWidth, float maxHeight);
  // The icon's figure, made once per figure function and colour and shared by every list.
  std::shared_ptr<const Figure> Icon(FigureFn figure, Color color);

  DrawList list_;
  FrameLooks looks_;
  ClipBox canvas_{}, clip_{};
  bool clipSet_ = false;
  const PointerHandler* pressed_ = nullptr;  // this frame's held control
  const PointerHandler* focused_ = nullptr;  // and the keyboard's
  std::vector<WorldItem> world_;  // scratch, kept to reuse its memory
  std::map<std::tuple<FigureFn, float, float, float, float>, std::shared_ptr<const Figure>> icons_;
  std::map<std::tuple<std::string, float, bool, float, float, float>, FittedText> fitted_;
};

}  // namespace engine
