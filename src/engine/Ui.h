// UI controls on a canvas in layout units (reference 1080 x 1920, origin bottom left, y up), which
// front ends scale to fit the screen. A UI object is a GameObject with a RectTransform, on layer
// UI; its rectangle follows from its parent's by anchors, pivot, anchored position and size, and
// from the scales of it and its parents. Controls only describe and react; the FrameBuilder
// turns them into the frame's draw list.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

// The layout canvas is 1080 units wide on a phone. Its height follows the screen's shape, from the
// design's 16:9 (1920) up to a 21:9 tall phone (2520); a wider screen (a tablet, a phone on its
// side) keeps the 1920 and widens the canvas with it, up to 21:9 across, beyond which it is
// centred. Layouts anchor to the top or the bottom edge and keep their content to a centred 1080
// column or stretch across (a landscape canvas may set panels side by side, SideDock); what must
// fit lays itself out for 1080 x 1920.
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr float kTallestCanvasHeight = kCanvasWidth * 21 / 9;
constexpr float kWidestCanvasWidth = kCanvasHeight * 21 / 9;
// The smallest screen, in points, every layout is made to fit (its labels and controls are checked
// there); the desktop window keeps to it.
constexpr int kSmallestScreenWidth = 360, kSmallestScreenHeight = 640;
// The running engine's canvas height and width (kCanvasHeight, kCanvasWidth when there is none).
float CanvasHeight();
float CanvasWidth();

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // Stretches over the whole parent rectangle, inset by the given margins.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // The rectangle in canvas units, scales included.
  Rect worldRect() const;
  // Size in the object's own units, scales not included.
  Vector2 rectSize() const;
};

// Root of a UI tree; its rectangle is the whole canvas. Higher sortingOrder draws and hits on top.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

enum class FillMethod { Horizontal, Vertical };

class Image : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color;  // tint
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool raycastTarget = true;
};

// Receives pointer events from the EventSystem; the handler is found by walking up from the
// element that was hit.
class PointerHandler : public Component {
 public:
  virtual bool HandlesClick() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  // Whether the keyboard's focus may rest on it: a control that a click would work.
  virtual bool Focusable() const { return HandlesClick(); }
  virtual void OnPointerClick() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnDrag(Vector2 /*delta*/) {}
};

class Button : public PointerHandler {
 public:
  bool interactable = true;
  CallbackList<> onClick;
  bool HandlesClick() const override { return true; }
  bool Focusable() const override { return interactable; }
  void OnPointerClick() override;
};

// An on/off switch. A click flips it and notifies; SetIsOnWithoutNotify only mirrors a value.
class Toggle : public PointerHandler {
 public:
  bool interactable = true;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  CallbackList<bool> onValueChanged;
  bool HandlesClick() const override { return true; }
  bool Focusable() const override { return interactable; }
  void OnPointerClick() override;

 private:
  bool isOn_ = false;
};

// A vertical scroll view: its own rectangle is the viewport, `content` a child taller than it.
// verticalNormalizedPosition 0 shows the bottom of the content, 1 the top. Content outside the
// viewport is clipped and cannot be hit.
class ScrollRect : public PointerHandler {
 public:
  RectTransform* content = nullptr;
  float verticalNormalizedPosition() const { return position_; }
  void SetVerticalNormalizedPosition(float p);
  // Layout units one wheel notch moves the content.
  float wheelStep = 160;
  bool HandlesDrag() const override { return true; }
  void OnDrag(Vector2 delta) override;
  // Takes this frame's wheel notches when the pointer is over the viewport.
  void Update() override;

 private:
  float scrollRange() const;
  float position_ = 0;
};

// Named boolean parameters that the frame builder reads to draw states (a highlight, say).
class Animator : public Component {
 public:
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }

 private:
  std::map<std::string, bool> bools_;
};

// While `dimmed` is set, the frame builder draws the object and everything under it as it draws a
// disabled control; what can be pressed stays pressable (a resting keyboard, say).
class DimGroup : public Component {
 public:
  bool dimmed = false;
};

// Widens its object with its parent beyond a phone's width: its x scale is the parent's width (in
// the parent's units) over kCanvasWidth, from 1 up to `most` (labels keep their size: text follows
// the y scale).
class WidenWithCanvas : public Component {
 public:
  float most = 1;
  void Update() override;
};

// On a landscape canvas (wider than `landscape` times its height), stands its object at the
// canvas's right edge, `size` in its own units scaled up to fill the height below `topRoom` and at
// most `share` of the width, and pulls each of `rest` (rectangles that fill the canvas: a sibling,
// another canvas's layer) in from the right to leave it the room. Elsewhere its object, and
// `rest`, fill the parent as a phone lays them out.
class SideDock : public Component {
 public:
  static constexpr float kLandscape = 1.2f;
  Vector2 size;
  float topRoom = 0, share = 0.5f;
  std::vector<RectTransform*> rest;
  // Whether the canvas is landscape, and the width the docked panel takes there (0 when not).
  static bool Landscape();
  float dockedWidth() const;
  void Update() override;
};

// On a landscape canvas, a page laid out for a phone grown to be read: its object becomes a
// kCanvasWidth-wide column as tall as its parent, standing on the parent's foot and scaled by
// Zoom() (a ScrollRect on the parent scrolls it); elsewhere it fills its parent.
class LandscapeColumn : public Component {
 public:
  // The column takes up to kShare of the canvas's width, grown at most kMostZoom times.
  static constexpr float kShare = 0.5f, kMostZoom = 2;
  // The scale a landscape canvas lays a phone's page out at; 1 elsewhere.
  static float Zoom();
  // Also on its first frame, which may be drawn before the scene's next Update.
  void Start() override { Update(); }
  void Update() override;
};

// On a landscape canvas, stands its object in the middle of its parent's left or right half
// (`right`), grown to fill that half or the height less `margin` each side, at most `most` times,
// or, not to `grow`, at its own size and phone height; elsewhere at `phonePosition`, its size, as
// a phone lays it out.
class LandscapeHalf : public Component {
 public:
  bool right = false, grow = true;
  Vector2 phonePosition;
  float margin = 0, most = 2;
  void Update() override;
};

// Places active children in a centred row (or column), `spacing` apart, each at its own size.
class LayoutGroup : public Component {
 public:
  bool vertical = false;
  float spacing = 10;
  void Update() override { Arrange(); }
  void Arrange();
};

// A configurable event: a list of actions set up by the scene.
using UnityEvent = CallbackList<>;

// Ray casts the pointer against every UI element of the current scene, top-most first, and
// dispatches enter, exit, click and drag. A press that moves more than kDragThreshold becomes a
// drag of the nearest scroll view and clicks nothing.
//
// It also keeps the keyboard's focus: Tab, and the arrows unless the scene takes them for itself
// (arrowsMoveFocus), move it over the controls a tap could reach now (shown, working, not covered
// nor scrolled away), in reading order, top to bottom and left to right; Return or Space clicks
// it. The frame draws a ring round it; a pointer press puts the ring away until the keyboard
// moves it again.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 24;

  struct Hit {
    GameObject* object;
    int layer;
  };
  // Every UI element under the point, top-most first.
  std::vector<Hit> RaycastAll(Vector2 point) const;
  // Visits every active UI object of the scene in draw order (back to front).
  static void ForEachInDrawOrder(Scene& scene, const std::function<void(GameObject&)>& visit);
  void Process();
  void Reset();
  // The control held down under the pointer, which draws pressed; none while dragging or once the
  // pointer has left it.
  const PointerHandler* pressed() const { return pressedOver_ ? pressed_.get() : nullptr; }
  // The control the keyboard's focus rests on, or none.
  PointerHandler* focused() const;
  // On with every scene (Reset); a scene whose arrows mean something else turns it off.
  bool arrowsMoveFocus = true;

 private:
  // The controls a tap could reach now, in reading order.
  std::vector<PointerHandler*> Reachable() const;
  void MoveFocus(int step);
  void ReadFocusKeys();

  Handle<PointerHandler> pressed_, dragging_, hovered_, focused_;
  bool pressedOver_ = false;
  Vector2 pressPosition_;
  bool dragStarted_ = false;
};

// Walks up from obj to the first handler that accepts clicks (or drags).
PointerHandler* FindHandler(GameObject* obj, bool drag);

}  // namespace engine
