#include "screens/ScreenTest.h"

namespace {

using engine::GameObject;
using engine::Rect;

Rect RectOf(GameObject& obj) { return obj.GetComponent<engine::RectTransform>()->worldRect(); }

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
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

}  // namespace

void ExpectRoomyControlsApart(engine::Scene& scene) {
  std::vector<GameObject*> controls;
  engine::EventSystem::ForEachInDrawOrder(scene, [&](GameObject& obj) {
    if (obj.GetComponent<engine::PointerHandler>() && !obj.GetComponent<engine::ScrollRect>()) controls.push_back(&obj);
  });
  ASSERT_FALSE(controls.empty());
  for (size_t i = 0; i < controls.size(); ++i) {
    Rect r = RectOf(*controls[i]);
    EXPECT_GE(r.width, 90) << controls[i]->name;
    EXPECT_GE(r.height, 90) << controls[i]->name;
    if (!Scrolled(controls[i])) {
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= engine::CanvasWidth() &&
                  r.y + r.height <= engine::CanvasHeight())
          << controls[i]->name;
    }
    for (size_t j = i + 1; j < controls.size(); ++j) {
      if (Inside(controls[j], controls[i]) || Inside(controls[i], controls[j])) continue;
      EXPECT_FALSE(Overlap(r, RectOf(*controls[j]))) << controls[i]->name << " / " << controls[j]->name;
    }
  }
}
