/*
 * Checks the layout of a whole scene as a player's finger meets it. The controls are gathered
 * once, each is measured against the least size and the canvas, and then each pair is compared for
 * overlap. Size is taken from the full rectangle, while overlap uses only what the enclosing
 * scroll views leave in sight.
 */
#include "screens/ScreenTest.h"

#include <algorithm>

namespace {

using engine::GameObject;
using engine::Rect;

Rect RectOf(GameObject& obj) { return obj.GetComponent<engine::RectTransform>()->worldRect(); }

// Edges that touch, each reached through its own anchors, may differ by a rounding.
bool Overlap(const Rect& a, const Rect& b) {
  // An edge at 100 against a neighbour starting at 99.995 counts as touching, since 99.995 + 0.01
  // is not below 100.
  constexpr float e = 0.01f;
  return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height && b.y + e < a.y + a.height;
}

bool Inside(const GameObject* inner, const GameObject* outer) {
  for (const GameObject* o = inner; o; o = o->parent())
    if (o == outer) return true;
  return false;
}

bool Scrolled(const GameObject* obj) {
  for (const GameObject* o = obj->parent(); o; o = o->parent())
    if (o->GetComponent<engine::ScrollRect>()) return true;
  return false;
}

// The part of obj's rectangle its scroll views leave in sight (width or height 0 when none).
Rect InSight(GameObject& obj) {
  // Each enclosing scroll view cuts the rectangle further, so nested views leave only their common
  // part.
  Rect r = RectOf(obj);
  for (GameObject* o = obj.parent(); o; o = o->parent()) {
    if (!o->GetComponent<engine::ScrollRect>()) continue;
    Rect v = RectOf(*o);
    float x0 = std::max(r.x, v.x), y0 = std::max(r.y, v.y);
    float x1 = std::min(r.x + r.width, v.x + v.width), y1 = std::min(r.y + r.height, v.y + v.height);
    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  return r;
}

}  // namespace

void ExpectRoomyControlsApart(engine::Scene& scene) {
  std::vector<GameObject*> controls;
  engine::EventSystem::ForEachInDrawOrder(scene, [&](GameObject& obj) {
    // A scroll view handles the pointer too, but it frames controls and would overlap those around
    // its content.
    if (obj.GetComponent<engine::PointerHandler>() && !obj.GetComponent<engine::ScrollRect>()) controls.push_back(&obj);
  });
  // With no controls the loops below would pass without checking anything.
  ASSERT_FALSE(controls.empty());
  for (size_t i = 0; i < controls.size(); ++i) {
    Rect r = RectOf(*controls[i]);
    EXPECT_GE(r.width, 90) << controls[i]->name;
    EXPECT_GE(r.height, 90) << controls[i]->name;
    if (!Scrolled(controls[i])) {
      constexpr float e = 0.01f;  // a rounding, as in Overlap
      EXPECT_TRUE(r.x >= -e && r.y >= -e && r.x + r.width <= engine::CanvasWidth() + e &&
                  r.y + r.height <= engine::CanvasHeight() + e)
          << controls[i]->name;
    }
    for (size_t j = i + 1; j < controls.size(); ++j) {
      // A control nested in another overlaps it by design.
      if (Inside(controls[j], controls[i]) || Inside(controls[i], controls[j])) continue;
      EXPECT_FALSE(Overlap(InSight(*controls[i]), InSight(*controls[j]))) << controls[i]->name << " / " << controls[j]->name;
    }
  }
}
