// Helpers the scene builders use to place UI objects: each call creates a named GameObject on
// layer UI with a RectTransform under `parent` and returns the component it adds. The scene owns
// everything created; the returned references live as long as the scene.
#pragma once
#include <string>

#include "engine/Renderers.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace ui {

using engine::GameObject;
using engine::Vector2;

// The root of a UI tree covering the whole canvas.
GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);

// A bare rectangle: anchored at `anchor` (min = max), at `position` from it, of `size`.
engine::RectTransform& Node(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
// A rectangle stretched over its parent, inset by margins.
engine::RectTransform& Fill(GameObject& parent, const std::string& name, float left = 0, float bottom = 0,
                            float right = 0, float top = 0);

engine::Image& AddImage(engine::RectTransform& rt, const engine::Sprite* sprite, engine::Color tint = {});
engine::Text& AddText(engine::RectTransform& rt, const std::string& text, float fontSize, engine::Color color,
                      engine::TextAlign align = engine::TextAlign::Center);
// A child label stretched over `parent`.
engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                    engine::Color color, engine::TextAlign align = engine::TextAlign::Center);
// An image with a Button on it.
engine::Button& MakeButton(engine::RectTransform& rt, const engine::Sprite* sprite, engine::Color tint = {});

// The one header every screen wears: a bar across the top of `canvas` (layout::kHeaderHeight
// tall, anchored to the top edge, named "TopBar"), the title centred in it and, when `withHome` is
// set, the home button at its left. Screens put their extras (the coin counter) into `bar`, within
// layout::kHeaderSideWidth of a side.
struct Header {
  engine::RectTransform* bar = nullptr;
  engine::Text* title = nullptr;
  engine::Button* home = nullptr;  // null without one
};
Header MakeHeader(GameObject& canvas, const std::string& title, bool withHome);

}  // namespace ui
