// Fixture for drawing tests: an engine with a scene built by the test, drawn offscreen by the SDL
// front end with the software renderer (no display: SDL's dummy drivers), and helpers to read the
// pixels back in canvas terms. At the default frame of 540 x 960 one pixel is two canvas units and
// the canvas fills the frame, so expected places follow from the layout by hand.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "frontend/sdl/SoftwareFrame.h"

namespace rendertest {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

inline const engine::Sprite kTile{"tile", Color::Hex(0xFFFFFF), engine::Shape::RoundedRect, 0.18f, Color::Hex(0x9C8B74)};
inline const engine::Sprite kPanel{"panel", Color::Hex(0xFFFFFF), engine::Shape::RoundedRect, 0.2f, {0, 0, 0, 0}};
inline const engine::Sprite kSquare{"square", Color::Hex(0xFFFFFF), engine::Shape::Rect, 0, {0, 0, 0, 0}};

const Color kBackground = Color::Hex(0x243B55);

// Whether a pixel shows a colour, to within a few steps per channel.
inline bool Shows(SDL_Color p, Color c, int tolerance = 4) {
  auto near = [tolerance](Uint8 v, float f) {
    return std::abs(static_cast<int>(v) - static_cast<int>(f * 255 + 0.5f)) <= tolerance;
  };
  return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
}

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

class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    EngineTest::SetUp();
  }

  // Builds scene 0 with `build` and runs one frame so it is laid out and started.
  void Build(std::function<void(engine::Scene&)> build) {
    engine().RegisterScene(0, std::move(build));
    engine().LoadScene(0);
    Frames(1);
  }

  sdlfront::SoftwareFrame& Draw(int width = 540, int height = 960) {
    if (!frame_ || frame_->width() != width || frame_->height() != height)
      frame_ = std::make_unique<sdlfront::SoftwareFrame>(width, height);
    frame_->Draw(engine());
    return *frame_;
  }
  sdlfront::SoftwareFrame& frame() { return *frame_; }

  // The pixel under a canvas point, in the default 540 x 960 frame.
  SDL_Color AtCanvas(float x, float y) { return frame_->Pixel(static_cast<int>(x / 2), static_cast<int>((1920 - y) / 2)); }
  // The pixel under a world point seen by the camera of MakeCamera.
  SDL_Color AtWorld(float x, float y) { return AtCanvas((x / (5 * 0.5625f) + 1) * 540, (y / 5 + 1) * 960); }

  // Pixels inside a canvas rectangle that pass `keep`.
  int Count(engine::Rect r, const std::function<bool(SDL_Color)>& keep) {
    int count = 0;
    for (int y = static_cast<int>((1920 - r.y - r.height) / 2); y < static_cast<int>((1920 - r.y) / 2); ++y)
      for (int x = static_cast<int>(r.x / 2); x < static_cast<int>((r.x + r.width) / 2); ++x)
        if (keep(frame_->Pixel(x, y))) ++count;
    return count;
  }
  // Pixels that do not show `c` (ink on it), and pixels that do.
  int CountOther(engine::Rect r, Color c) { return Count(r, [&](SDL_Color p) { return !Shows(p, c, 24); }); }
  int CountShowing(engine::Rect r, Color c) { return Count(r, [&](SDL_Color p) { return Shows(p, c, 8); }); }

 private:
  std::unique_ptr<sdlfront::SoftwareFrame> frame_;
};

}  // namespace rendertest
