/*
 * Creates the UI objects the scene builders ask for and sets their fields in the initialiser
 * passed to AddComponent. Node and Fill make a new object with a rectangle, taking the scene from
 * the parent, while AddImage and AddText put a component on a rectangle that already exists.
 * Label, MakeButton and MakeHeader are combinations of these, so a change to the basic four
 * reaches them too.
 */
#include "scenes/UiBuilder.h"

#include "engine/Physics.h"
#include "scenes/Layout.h"
#include "scenes/ScreenLooks.h"

namespace ui {

GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  GameObject& root = scene.CreateObject(name);
  root.layer = engine::Layers::UI;
  root.AddComponent<engine::Canvas>([&](engine::Canvas& c) { c.sortingOrder = sortingOrder; });
  root.AddComponent<engine::RectTransform>([](engine::RectTransform& rt) { rt.Stretch(); });
  return root;
}

engine::RectTransform& Node(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& obj = parent.scene().CreateObject(name, &parent);
  obj.layer = engine::Layers::UI;
  return obj.AddComponent<engine::RectTransform>([&](engine::RectTransform& rt) {
    // With both anchors on one point, sizeDelta is the size itself. Moving the anchors apart
    // afterwards turns it into a difference from the parent's size, which MakeHeader relies on.
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
  });
}

engine::RectTransform& Fill(GameObject& parent, const std::string& name, float left, float bottom, float right, float top) {
  GameObject& obj = parent.scene().CreateObject(name, &parent);
  obj.layer = engine::Layers::UI;
  return obj.AddComponent<engine::RectTransform>([&](engine::RectTransform& rt) { rt.Stretch(left, bottom, right, top); });
}

engine::Image& AddImage(engine::RectTransform& rt, const engine::Sprite* sprite, engine::Color tint) {
  return rt.gameObject().AddComponent<engine::Image>([&](engine::Image& img) {
    img.sprite = sprite;
    img.color = tint;
  });
}

engine::Text& AddText(engine::RectTransform& rt, const std::string& text, float fontSize, engine::Color color,
                      engine::TextAlign align) {
  return rt.gameObject().AddComponent<engine::Text>([&](engine::Text& t) {
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.align = align;
  });
}

engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                    engine::Color color, engine::TextAlign align) {
  // The text gets a child object of its own, which leaves the parent's object free for an image or
  // a button.
  return AddText(Fill(parent, name), text, fontSize, color, align);
}

engine::Button& MakeButton(engine::RectTransform& rt, const engine::Sprite* sprite, engine::Color tint) {
  // raycastTarget is left alone here, unlike on the header bar, since a button needs a graphic
  // that can be tapped.
  AddImage(rt, sprite, tint);
  return rt.gameObject().AddComponent<engine::Button>();
}

Header MakeHeader(GameObject& canvas, const std::string& title, bool withHome) {
  constexpr float h = layout::kHeaderHeight;
  Header out;
  // Across the canvas however wide; the title stays in the middle, the buttons and counters at the sides.
  out.bar = &Node(canvas, "TopBar", {0.5f, 1}, {0, -h / 2}, {0, h});
  // The anchors now span the parent, so the width of 0 means exactly as wide as the canvas.
  out.bar->anchorMin.x = 0;
  out.bar->anchorMax.x = 1;
  AddImage(*out.bar, &looks::kHeaderBar).raycastTarget = false;
  GameObject& bar = out.bar->gameObject();
  // The title keeps clear of the sides, where the buttons and counters go.
  constexpr float titleWidth = engine::kCanvasWidth - 2 * (looks::kScreenMargin + layout::kHeaderSideWidth);
  out.title = &AddText(Node(bar, "Title", {0.5f, 0.5f}, {0, 0}, {titleWidth, h}), title, looks::kTitleFont, looks::kPaper);
  out.title->bold = true;
  if (withHome) {
    constexpr float s = layout::kHeaderButtonSize;
    out.home = &MakeButton(Node(bar, "HomeButton", {0, 0.5f}, {looks::kScreenMargin + s / 2, 0}, {s, s}), &looks::kHomeIcon);
  }
  return out;
}

}  // namespace ui
