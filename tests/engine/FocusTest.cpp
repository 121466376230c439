// The keyboard's focus: Tab and the arrows walk the controls a tap could reach in reading order,
// Return and Space press the one it rests on, and the frame rings it.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/FrameBuilder.h"
#include "engine/Ui.h"

using namespace engine;

namespace {

class FocusTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    FrameLooks looks;
    looks.focus = {1, 1, 1, 1};
    looks.focusShare = 0.05f;
    engine().SetFrameLooks(looks);
    canvas = &Root("Canvas", 0);
  }
  Scene& scene() { return *engine().scene(); }
  GameObject& Root(const std::string& name, int order) {
    GameObject& root = scene().CreateObject(name);
    root.AddComponent<Canvas>([&](Canvas& c) { c.sortingOrder = order; });
    root.AddComponent<RectTransform>([](RectTransform& rt) { rt.Stretch(); });
    return root;
  }
  // A control of 100 x 100 centred at (x, y), named for what a press of it writes into `pressed`.
  template <class T = Button>
  T& Control(GameObject& parent, const std::string& name, float x, float y) {
    GameObject& o = scene().CreateObject(name, &parent);
    o.AddComponent<RectTransform>([&](RectTransform& r) {
      r.anchorMin = r.anchorMax = {0, 0};
      r.anchoredPosition = {x, y};
      r.sizeDelta = {100, 100};
    });
    o.AddComponent<Image>();
    T& control = o.AddComponent<T>();
    if constexpr (std::is_same_v<T, Button>) control.onClick.Add([this, name] { pressed += name; });
    return control;
  }
  void Press(Key key) {
    engine().input().QueueKey({key, 0});
    Frames(1);
  }
  std::string Focused() {
    PointerHandler* f = engine().eventSystem().focused();
    return f ? f->gameObject().name : "";
  }
  // The names Tab visits from where the focus is, `n` presses.
  std::string Walk(Key key, int n) {
    std::string names;
    for (int i = 0; i < n; ++i) {
      Press(key);
      names += Focused();
    }
    return names;
  }
  GameObject* canvas = nullptr;
  std::string pressed;
};

TEST_F(FocusTest, TabWalksTheReachableControlsInReadingOrderAndReturnOrSpacePresses) {
  // Created out of order: the walk reads the screen, top line first, each line left to right.
  Control(*canvas, "D", 300, 500);
  Control(*canvas, "B", 600, 1500);
  Control(*canvas, "A", 200, 1505);
  Control(*canvas, "C", 500, 1000);
  Control(*canvas, "Off", 800, 800).interactable = false;
  Control(*canvas, "Hidden", 800, 300).gameObject().SetActive(false);
  Control(*canvas, "Covered", 900, 1700);
  GameObject& cover = scene().CreateObject("Cover", canvas);
  cover.AddComponent<RectTransform>([](RectTransform& r) {
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = {900, 1700};
    r.sizeDelta = {200, 200};
  });
  cover.AddComponent<Image>();
  Frames(1);
  EXPECT_EQ(Focused(), "");
  EXPECT_EQ(Walk(Key::Tab, 5), "ABCDA");
  EXPECT_EQ(Walk(Key::Left, 2), "DC");
  EXPECT_EQ(Walk(Key::Down, 1), "D");
  Press(Key::Return);
  Press(Key::Space);
  EXPECT_EQ(pressed, "DD");

  // A switch flips as a tap would flip it.
  auto& toggle = Control<Toggle>(*canvas, "Switch", 500, 200);
  Frames(1);
  EXPECT_EQ(Walk(Key::Tab, 1), "Switch");
  Press(Key::Space);
  EXPECT_TRUE(toggle.isOn());
}

TEST_F(FocusTest, APanelOnTopKeepsTheFocusToItselfAndTheFrameRingsIt) {
  Control(*canvas, "Below", 300, 300);
  GameObject& top = Root("Panel", 5);
  GameObject& shade = scene().CreateObject("Shade", &top);
  shade.AddComponent<RectTransform>([](RectTransform& r) { r.Stretch(); });
  shade.AddComponent<Image>();
  Control(shade, "Stay", 400, 900);
  Control(shade, "Quit", 700, 900);
  Frames(1);
  EXPECT_EQ(Walk(Key::Tab, 3), "StayQuitStay");

  FrameBuilder builder;
  auto rings = [&] {
    int n = 0;
    for (const DrawItem& item : builder.Build(engine(), {1080, 1920}).items)
      if (item.kind == DrawItem::Kind::Box && item.outline.a > 0 && item.box.width > 100) ++n;
    return n;
  };
  EXPECT_EQ(rings(), 1);
  // A tap puts the ring away; the keyboard brings it back where it starts.
  engine().input().QueuePointerDown({50, 50});
  engine().input().QueuePointerUp({50, 50});
  Frames(2);
  EXPECT_EQ(Focused(), "");
  EXPECT_EQ(rings(), 0);
}

TEST_F(FocusTest, ASceneThatTakesTheArrowsLeavesTheFocusToTab) {
  Control(*canvas, "A", 200, 1000);
  Control(*canvas, "B", 600, 1000);
  Frames(1);
  engine().eventSystem().arrowsMoveFocus = false;
  EXPECT_EQ(Walk(Key::Right, 1), "");
  EXPECT_EQ(Walk(Key::Tab, 2), "AB");
  // The next scene has them back.
  engine().LoadScene(0);
  Frames(1);
  EXPECT_TRUE(engine().eventSystem().arrowsMoveFocus);
}

}  // namespace
