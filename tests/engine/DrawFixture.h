// Fixture for frame tests: an engine with the game's frame looks and a scene built by the test,
// and the pieces such scenes are made of, laid out on the 1080 x 1920 canvas. No SDL: the painter
// tests add the pixels (frontend/sdl/RenderFixture.h).
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "scenes/ScreenLooks.h"

namespace rendertest {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

inline const engine::Sprite kTile{"tile", Color::Hex(0xFFFFFF), engine::Shape::RoundedRect, 0.18f, Color::Hex(0x9C8B74)};
inline const engine::Sprite kPanel{"panel", Color::Hex(0xFFFFFF), engine::Shape::RoundedRect, 0.2f, {0, 0, 0, 0}};
inline const engine::Sprite kSquare{"square", Color::Hex(0xFFFFFF), engine::Shape::Rect, 0, {0, 0, 0, 0}};

const Color kBackground = Color::Hex(0x243B55);

// Scene pieces. The camera looks at the origin with a view 10 units high.
inline engine::Camera& MakeCamera(engine::Scene& s) {
  GameObject& o = s.CreateObject("camera");
  o.localPosition = {0, 0, -10};
  return o.AddComponent<engine::Camera>([](engine::Camera& c) {
    c.isMain = true;
    c.orthographicSize = 5;
    c.background = kBackground;
  });
}
inline engine::SpriteRenderer& MakeSprite(engine::Scene& s, Vector3 at, Color tint, const engine::Sprite* look = &kTile,
                                          int order = 0, GameObject* parent = nullptr) {
  GameObject& o = s.CreateObject("sprite", parent);
  o.localPosition = at;
  return o.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
    r.sprite = look;
    r.color = tint;
    r.sortingOrder = order;
  });
}
inline engine::Text& AddWorldText(GameObject& on, const std::string& text, float size, Color color) {
  return on.AddComponent<engine::Text>([&](engine::Text& t) {
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.upperCase = true;
    t.bold = true;
  });
}
inline GameObject& MakeCanvas(engine::Scene& s, int order = 0) {
  GameObject& root = s.CreateObject("canvas");
  root.layer = engine::Layers::UI;
  root.AddComponent<engine::Canvas>([&](engine::Canvas& c) { c.sortingOrder = order; });
  root.AddComponent<engine::RectTransform>([](engine::RectTransform& rt) { rt.Stretch(); });
  return root;
}
// A rectangle given by its lower-left corner and size in its parent's units.
inline engine::RectTransform& Place(GameObject& parent, const std::string& name, engine::Rect r) {
  GameObject& o = parent.scene().CreateObject(name, &parent);
  o.layer = engine::Layers::UI;
  return o.AddComponent<engine::RectTransform>([&](engine::RectTransform& rt) {
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.width, r.height};
  });
}
inline engine::Image& AddImage(engine::RectTransform& rt, Color tint, const engine::Sprite* look = &kPanel) {
  return rt.gameObject().AddComponent<engine::Image>([&](engine::Image& i) {
    i.sprite = look;
    i.color = tint;
  });
}
inline engine::Text& AddLabel(engine::RectTransform& rt, const std::string& text, float size, Color color) {
  return rt.gameObject().AddComponent<engine::Text>([&](engine::Text& t) {
    t.text = text;
    t.fontSize = size;
    t.color = color;
  });
}

class DrawTest : public EngineTest {
 protected:
  // Builds scene 0 with `build` and runs one frame so it is laid out and started. The scene is
  // drawn settled: without the fade it comes up with (SceneFadeTest looks at that).
  void Build(std::function<void(engine::Scene&)> build) {
    engine::FrameLooks settled = looks::kFrameLooks;
    settled.sceneFade = 0;
    engine().SetFrameLooks(settled);
    engine().RegisterScene(0, std::move(build));
    engine().LoadScene(0);
    Frames(1);
  }
};

}  // namespace rendertest
