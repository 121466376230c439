// The UI ray cast: every element under the point, top-most first, through scaled parents, with
// the content of a scroll view hit only inside its viewport.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/Ui.h"

using namespace engine;

namespace {

class RaycastTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    canvas = &scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>([](RectTransform& rt) { rt.Stretch(); });
  }
  engine::Scene& scene() { return *engine().scene(); }
  // A box of w x h whose lower-left corner is at (x, y) in its parent, with an image when hit.
  RectTransform& Box(GameObject& parent, const std::string& name, float x, float y, float w, float h, bool image = true) {
    GameObject& o = scene().CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>([&](RectTransform& r) {
      r.anchorMin = r.anchorMax = r.pivot = {0, 0};
      r.anchoredPosition = {x, y};
      r.sizeDelta = {w, h};
    });
    if (image) o.AddComponent<Image>();
    return rt;
  }
  std::vector<std::string> Hits(Vector2 p) {
    std::vector<std::string> names;
    for (auto& hit : engine().eventSystem().RaycastAll(p)) names.push_back(hit.object->name);
    return names;
  }
  GameObject* canvas = nullptr;
};

TEST_F(RaycastTest, HitsComeTopMostFirstThroughScaledParents) {
  auto& panel = Box(*canvas, "Panel", 100, 100, 400, 400);
  panel.gameObject().localScale = {2, 2, 1};  // covers 100..900
  Box(panel.gameObject(), "Button", 100, 100, 50, 50);  // 300..400 once scaled
  Box(panel.gameObject(), "Group", 0, 0, 400, 400, false);
  EXPECT_EQ(Hits({350, 350}), (std::vector<std::string>{"Button", "Panel"}));
  EXPECT_EQ(Hits({850, 850}), (std::vector<std::string>{"Panel"}));
  EXPECT_TRUE(Hits({950, 950}).empty());
}

TEST_F(RaycastTest, AScrollViewsContentIsHitOnlyInsideItsViewport) {
  auto& view = Box(*canvas, "View", 0, 0, 500, 500);
  auto& content = Box(view.gameObject(), "Content", 0, 0, 500, 1500);
  view.gameObject().AddComponent<ScrollRect>([&](ScrollRect& s) { s.content = &content; });
  Box(content.gameObject(), "Item", 0, 1000, 500, 100);  // above the viewport
  Box(*canvas, "Overlay", 0, 1000, 500, 100);
  EXPECT_EQ(Hits({250, 1050}), (std::vector<std::string>{"Overlay"}));
  EXPECT_EQ(Hits({250, 250}), (std::vector<std::string>{"Content", "View"}));
}

}  // namespace
