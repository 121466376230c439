/*
 * Lays out UI rectangles, adapts them to the canvas's shape, and turns pointer and key input into
 * calls on controls. A rectangle is computed on demand from its parent's, up to the canvas, and
 * nothing is cached between frames; the layout components rewrite anchors, sizes and scales in
 * their Update. Drawing, ray casts and keyboard focus share one order, canvases by sortingOrder
 * and then parents before children, so what is drawn last is hit first. Process runs the input for
 * a frame: keys, then hover, then press, drag and release.
 */
#include "engine/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Renderers.h"

namespace engine {

float CanvasHeight() { return Engine::Exists() ? Engine::Get().canvasHeight() : kCanvasHeight; }
float CanvasWidth() { return Engine::Exists() ? Engine::Get().canvasWidth() : kCanvasWidth; }

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // With both anchors spread over the parent, sizeDelta is what the size lacks. A right margin of
  // 400 alone gives a width 400 short and a centre moved 200 left, so the left edge stays put.
  sizeDelta = {-(left + right), -(bottom + top)};
  anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

namespace {
// The defaults, the whole canvas at scale 1, serve a root object and one whose parent has no
// RectTransform.
struct ParentFrame {
  Rect rect{0, 0, CanvasWidth(), CanvasHeight()};
  Vector3 scale = Vector3::One();
};

// Recursive: the parent's worldRect calls this again for its own parent, so the cost grows with
// depth.
ParentFrame FrameOf(const GameObject& obj) {
  ParentFrame f;
  GameObject* p = obj.parent();
  if (!p) return f;
  if (auto* prt = p->GetComponent<RectTransform>()) {
    f.rect = prt->worldRect();
    f.scale = p->lossyScale();
  }
  return f;
}

// An object scaled to nothing yields 0 here instead of an infinity that would spread through its
// children's layout.
float SafeDiv(float a, float b) { return std::fabs(b) < 1e-9f ? 0 : a / b; }

// The rectangle of rt laid out in its parent's frame f, with s its object's lossy scale.
Rect RectIn(const RectTransform& rt, const ParentFrame& f, Vector3 s) {
  // Anchors and offsets are worked out in the parent's unscaled units, then placed with the
  // parent's scale; the object's own scale grows it about its pivot. In a 1080 wide parent at
  // scale 1, a centred 100 wide object at scale 2 has its pivot at 540 and covers 440 to 640.
  float pw = SafeDiv(f.rect.width, f.scale.x), ph = SafeDiv(f.rect.height, f.scale.y);
  float ax0 = rt.anchorMin.x * pw, ax1 = rt.anchorMax.x * pw, ay0 = rt.anchorMin.y * ph, ay1 = rt.anchorMax.y * ph;
  float w = (ax1 - ax0) + rt.sizeDelta.x, h = (ay1 - ay0) + rt.sizeDelta.y;
  float px = ax0 + (ax1 - ax0) * rt.pivot.x + rt.anchoredPosition.x;
  float py = ay0 + (ay1 - ay0) * rt.pivot.y + rt.anchoredPosition.y;
  float cx = f.rect.x + px * f.scale.x, cy = f.rect.y + py * f.scale.y;
  return {cx - w * s.x * rt.pivot.x, cy - h * s.y * rt.pivot.y, w * s.x, h * s.y};
}
}  // namespace

Vector2 RectTransform::rectSize() const {
  ParentFrame f = FrameOf(gameObject());
  float pw = SafeDiv(f.rect.width, f.scale.x), ph = SafeDiv(f.rect.height, f.scale.y);
  return {(anchorMax.x - anchorMin.x) * pw + sizeDelta.x, (anchorMax.y - anchorMin.y) * ph + sizeDelta.y};
}

Rect RectTransform::worldRect() const { return RectIn(*this, FrameOf(gameObject()), gameObject().lossyScale()); }

void Button::OnPointerClick() {
  if (interactable && gameObject().activeInHierarchy()) onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  // Stored before notifying, so a listener reads the new state, and one that sets the same value
  // again returns at once instead of recursing.
  isOn_ = on;
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick() {
  if (interactable && gameObject().activeInHierarchy()) SetIsOn(!isOn_);
}

float ScrollRect::scrollRange() const {
  if (!content) return 0;
  auto* own = gameObject().GetComponent<RectTransform>();
  if (!own) return 0;
  // The content in the viewport's units, its own scale included (a zoomed column).
  const float height = SafeDiv(content->worldRect().height, gameObject().lossyScale().y);
  // Content 2700 high in a viewport of 1800 can move 900; content that fits gives 0, which callers
  // must check before dividing.
  return std::max(0.0f, height - own->rectSize().y);
}

void ScrollRect::SetVerticalNormalizedPosition(float p) {
  position_ = std::clamp(p, 0.0f, 1.0f);
  // At 1 the content is pushed down by the whole range, which brings its top into view; with a
  // range of 900, 0.5 puts it at -450.
  if (content) content->anchoredPosition.y = -scrollRange() * position_;
}

void ScrollRect::OnDrag(Vector2 delta) {
  float range = scrollRange();
  if (range <= 0) return;
  // Dragging up lowers the position, which raises the content by the same distance, so it follows
  // the pointer: 90 units over a range of 900 take off 0.1.
  SetVerticalNormalizedPosition(position_ - delta.y / range);
}

void ScrollRect::Update() {
  Input& in = Engine::Get().input();
  auto* own = gameObject().GetComponent<RectTransform>();
  float range = scrollRange();
  if (in.wheelDelta() != 0 && own && range > 0 && own->worldRect().Contains(in.mousePosition())) {
    // A running glide would carry the content back: the player's hand wins.
    gameObject().scene().KillTweens(gameObject());
    // May leave 0..1 for a moment; the setter at the end of Update clamps it. Consuming the wheel
    // keeps another scroll view under the pointer from using the same notches.
    position_ += in.wheelDelta() * wheelStep / range;
    in.ConsumeWheel();
  }
  // Applied again every frame because the range changes with the canvas and the content's scale;
  // the fraction is kept, not the offset.
  SetVerticalNormalizedPosition(position_);
}

void WidenWithCanvas::Update() {
  GameObject* parent = gameObject().parent();
  auto* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
  const float width = prt ? SafeDiv(prt->worldRect().width, parent->lossyScale().x) : CanvasWidth();
  // A parent 1620 wide gives 1.5 if most allows it. The upper bound is held at 1 or more because
  // std::clamp needs its bounds in order.
  gameObject().localScale.x = std::clamp(width / kCanvasWidth, 1.0f, std::max(most, 1.0f));
}

bool SideDock::Landscape() { return CanvasWidth() > kLandscape * CanvasHeight(); }

float SideDock::dockedWidth() const {
  if (!Landscape() || size.x <= 0 || size.y <= 0) return 0;
  // The tighter of height and width decides. On a 3000 x 1920 canvas with topRoom 120 and share
  // 0.5, a 900 x 1200 panel could grow 1.5 times by height and 1.67 by width, so it docks 1350
  // wide.
  const float scale = std::min((CanvasHeight() - topRoom) / size.y, share * CanvasWidth() / size.x);
  return size.x * scale;
}

void SideDock::Update() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  const float width = dockedWidth();
  if (width > 0) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = size;
    const float scale = width / size.x;
    gameObject().localScale = {scale, scale, 1};
  } else {
    rt->Stretch();
    gameObject().localScale = Vector3::One();
  }
  // Runs in both cases: a width of 0 gives these rectangles the full canvas back after a turn to
  // portrait.
  for (RectTransform* r : rest) r->Stretch(0, 0, width, 0);
}

float LandscapeColumn::Zoom() {
  if (!SideDock::Landscape()) return 1;
  // A landscape canvas 3240 wide gives 0.5 * 3240 / 1080 = 1.5.
  return std::clamp(kShare * CanvasWidth() / kCanvasWidth, 1.0f, kMostZoom);
}

void LandscapeColumn::Update() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  const float zoom = Zoom();
  if (zoom > 1) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0};
    rt->anchoredPosition.x = 0;  // the scroll view moves it up and down
    GameObject* parent = gameObject().parent();
    auto* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // The height is the parent's before scaling, so the zoomed column stands taller than its
    // parent, and that excess is what the scroll view scrolls: 1800 at zoom 1.5 is 2700, a range
    // of 900.
    rt->sizeDelta = {kCanvasWidth, prt ? prt->rectSize().y : CanvasHeight()};
    gameObject().localScale = {zoom, zoom, 1};
  } else {
    rt->Stretch();
    gameObject().localScale = Vector3::One();
  }
}

void LandscapeHalf::Update() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  GameObject* parent = gameObject().parent();
  auto* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (!SideDock::Landscape() || !prt || rt->sizeDelta.x <= 0 || rt->sizeDelta.y <= 0) {
    rt->anchoredPosition = phonePosition;
    gameObject().localScale = Vector3::One();
    return;
  }
  const Vector2 room = prt->rectSize();
  // A quarter of the width from the parent's centre is the middle of a half: 600 either way in a
  // parent 2400 wide.
  const float across = (right ? 0.25f : -0.25f) * room.x;
  if (!grow) {
    rt->anchoredPosition = {across, phonePosition.y};
    gameObject().localScale = Vector3::One();
    return;
  }
  // In a 2400 x 1800 room with margin 50, an 800 x 1000 object gets min(1100 / 800, 1700 / 1000) =
  // 1.375. It is never shrunk below 1, even where it does not fit its half.
  const float scale = std::clamp(std::min((room.x / 2 - 2 * margin) / rt->sizeDelta.x,
                                          (room.y - 2 * margin) / rt->sizeDelta.y),
                                 1.0f, std::max(most, 1.0f));
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {across, 0};
  gameObject().localScale = {scale, scale, 1};
}

void LayoutGroup::Arrange() {
  std::vector<RectTransform*> items;
  for (auto* child : gameObject().children())
    if (child->activeSelf())
      if (auto* rt = child->GetComponent<RectTransform>()) items.push_back(rt);
  // Also keeps size() - 1 below from wrapping round, as it is unsigned.
  if (items.empty()) return;
  float total = spacing * static_cast<float>(items.size() - 1);
  for (auto* rt : items) total += vertical ? rt->sizeDelta.y : rt->sizeDelta.x;
  // Widths 100 and 200 with spacing 10 total 310: the cursor starts at -155 and the centres fall
  // at -105 and 55. Sizes come from sizeDelta, so a child's own scale does not count.
  float cursor = -total / 2;
  for (auto* rt : items) {
    float extent = vertical ? rt->sizeDelta.y : rt->sizeDelta.x;
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    // Negated because y points up: the first child goes on top.
    if (vertical) rt->anchoredPosition = {0, -(cursor + extent / 2)};
    else rt->anchoredPosition = {cursor + extent / 2, 0};
    cursor += extent + spacing;
  }
}

// Disabled handlers are passed over and the walk goes on upwards, so a drag begun on a button
// reaches the scroll view around it. A button that is not interactable still answers here and
// takes the click without acting on it.
PointerHandler* FindHandler(GameObject* obj, bool drag) {
  for (GameObject* o = obj; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->enabled && (drag ? h->HandlesDrag() : h->HandlesClick()))
        return h;
  return nullptr;
}

namespace {
void Visit(GameObject& obj, const std::function<void(GameObject&)>& visit) {
  // An inactive or destroyed object hides its whole subtree; one without a RectTransform is only
  // left out itself.
  if (!obj.activeSelf() || obj.destroyed()) return;
  if (obj.GetComponent<RectTransform>()) visit(obj);
  for (auto* child : obj.children()) Visit(*child, visit);
}

std::vector<GameObject*> CanvasesInDrawOrder(Scene& scene) {
  std::vector<GameObject*> canvases;
  for (auto* root : scene.roots())
    if (root->GetComponent<Canvas>()) canvases.push_back(root);
  // Stable, so canvases of equal sortingOrder keep the order of the scene's roots.
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
  });
  return canvases;
}

// Visit in draw order, with each rectangle laid out once from its parent's (the ray cast runs
// every frame, and worldRect alone would redo every ancestor for every element). `clipped`: an
// ancestor scroll view does not contain the point.
void Cast(GameObject& obj, const ParentFrame& frame, bool clipped, Vector2 point, std::vector<EventSystem::Hit>& hits) {
  if (!obj.activeSelf() || obj.destroyed()) return;
  ParentFrame inner;
  if (auto* rt = obj.GetComponent<RectTransform>()) {
    Vector3 scale = obj.lossyScale();
    inner = {RectIn(*rt, frame, scale), scale};
    auto* img = obj.GetComponent<Image>();
    auto* txt = obj.GetComponent<Text>();
    bool target = (img && img->enabled && img->raycastTarget) || (txt && txt->enabled && txt->raycastTarget);
    if (target && !clipped && inner.rect.Contains(point)) hits.push_back({&obj, obj.layer});
    // Set after the object's own test and passed by value, so it affects the descendants and not
    // the siblings.
    if (!clipped && obj.GetComponent<ScrollRect>() && !inner.rect.Contains(point)) clipped = true;
  }
  for (auto* child : obj.children()) Cast(*child, inner, clipped, point, hits);
}
}  // namespace

void EventSystem::ForEachInDrawOrder(Scene& scene, const std::function<void(GameObject&)>& visit) {
  for (auto* c : CanvasesInDrawOrder(scene)) Visit(*c, visit);
}

std::vector<EventSystem::Hit> EventSystem::RaycastAll(Vector2 point) const {
  std::vector<Hit> hits;
  if (!Engine::Exists() || !Engine::Get().scene()) return hits;
  for (auto* c : CanvasesInDrawOrder(*Engine::Get().scene())) Cast(*c, ParentFrame{}, false, point, hits);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

void EventSystem::Reset() {
  focused_.Reset();
  arrowsMoveFocus = true;
  pressed_.Reset();
  pressedOver_ = false;
  dragging_.Reset();
  hovered_.Reset();
  dragStarted_ = false;
}

PointerHandler* EventSystem::focused() const {
  PointerHandler* f = focused_.get();
  // Checked at each call, since the control may have been hidden or disabled after it took the
  // focus. The handle is not cleared, so the focus shows again if the control comes back.
  return f && f->enabled && f->gameObject().activeInHierarchy() && f->Focusable() ? f : nullptr;
}

std::vector<PointerHandler*> EventSystem::Reachable() const {
  struct Place {
    PointerHandler* handler;
    float top, x;
  };
  std::vector<Place> places;
  if (!Engine::Exists() || !Engine::Get().scene()) return {};
  ForEachInDrawOrder(*Engine::Get().scene(), [&](GameObject& obj) {
    for (auto& c : obj.components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (!h || !h->enabled || !h->Focusable()) continue;
      Vector2 centre = obj.GetComponent<RectTransform>()->worldRect().center();
      // A control counts only if a click at its centre would reach it, which drops those covered
      // or scrolled out of view there. This costs a full ray cast per focusable control.
      auto hits = RaycastAll(centre);
      if (!hits.empty() && FindHandler(hits.front().object, false) == h) places.push_back({h, centre.y, centre.x});
    }
  });
  // Rows a little apart in height count as one line: a keyboard's keys, a tab bar.
  constexpr float kLine = 20;
  // Heights are rounded into bands because a pairwise "within 20" test would not be a consistent
  // order for the sort. 1800 and 1808 both give -90 and go by x; 1812 gives -91 and comes first.
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    float la = std::round(-a.top / kLine), lb = std::round(-b.top / kLine);
    return la != lb ? la < lb : a.x < b.x;
  });
  std::vector<PointerHandler*> out;
  for (const Place& p : places) out.push_back(p.handler);
  return out;
}

void EventSystem::MoveFocus(int step) {
  std::vector<PointerHandler*> order = Reachable();
  if (order.empty()) return;
  const int n = static_cast<int>(order.size());
  auto at = std::find(order.begin(), order.end(), focused());
  // Without a reachable focus, a forward step starts at the first control and a backward one at
  // the last. The second modulo wraps negatives: from 0 by -1 among 5 gives 4.
  int next = at == order.end() ? (step > 0 ? 0 : n - 1) : ((static_cast<int>(at - order.begin()) + step) % n + n) % n;
  focused_.Reset(order[next]);
}

void EventSystem::ReadFocusKeys() {
  // Keys are handled in the order given, so a Tab followed by Return in one frame clicks the
  // control just reached.
  for (const KeyPress& press : Engine::Get().input().keysDown()) {
    switch (press.key) {
      case Key::Tab: MoveFocus(1); break;
      case Key::Right:
      case Key::Down:
        if (arrowsMoveFocus) MoveFocus(1);
        break;
      case Key::Left:
      case Key::Up:
        if (arrowsMoveFocus) MoveFocus(-1);
        break;
      case Key::Return:
      case Key::Space:
        if (PointerHandler* f = focused()) f->OnPointerClick();
        break;
      default: break;
    }
  }
}

void EventSystem::Process() {
  Input& in = Engine::Get().input();
  ReadFocusKeys();
  if (in.GetMouseButtonDown(0)) focused_.Reset();
  Vector2 p = in.mousePosition();
  // Cast after the keys, so that it sees what a keyboard click has just changed.
  auto hits = RaycastAll(p);
  GameObject* top = hits.empty() ? nullptr : hits.front().object;

  // Hover goes to the nearest handler even if it is disabled or takes no clicks, unlike
  // FindHandler.
  PointerHandler* hover = nullptr;
  for (GameObject* o = top; o && !hover; o = o->parent())
    for (auto& c : o->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get())) { hover = h; break; }
  if (hover != hovered_.get()) {
    if (auto* old = hovered_.get()) old->OnPointerExit();
    hovered_.Reset(hover);
    if (hover) hover->OnPointerEnter();
  }

  if (in.GetMouseButtonDown(0)) {
    // Both candidates are remembered, as it is not yet known whether the press will be a click or
    // a drag.
    pressed_.Reset(FindHandler(top, false));
    dragging_.Reset(FindHandler(top, true));
    pressPosition_ = p;
    dragStarted_ = false;
  } else if (in.GetMouseButton(0) || in.GetMouseButtonUp(0)) {
    if (!dragStarted_ && dragging_) {
      Vector2 d = p - pressPosition_;
      // Moving by (15, 20) is 25 units and starts a drag. The first call passes the whole distance
      // since the press, so the content catches up with the pointer; later calls pass one frame's
      // movement. With no drag handler this never triggers, and a long move can still end in a
      // click.
      if (std::sqrt(d.x * d.x + d.y * d.y) > kDragThreshold) {
        dragStarted_ = true;
        pressed_.Reset();
        dragging_->OnDrag(d);
      }
    } else if (dragStarted_ && dragging_) {
      dragging_->OnDrag(in.pointerDelta());
    }
  }

  // Not an else of the press above, so a press and release within one frame still click.
  if (in.GetMouseButtonUp(0)) {
    PointerHandler* released = FindHandler(top, false);
    if (!dragStarted_ && pressed_ && released == pressed_.get()) released->OnPointerClick();
    pressed_.Reset();
    dragging_.Reset();
    dragStarted_ = false;
  }
  // Kept apart from pressed_, so a control looks released while the pointer is off it and pressed
  // again when it returns, with the click still pending.
  pressedOver_ = pressed_ && FindHandler(top, false) == pressed_.get();
}

}  // namespace engine
