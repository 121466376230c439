// A small scene with one of everything the front end draws, laid out on the 1080 x 1920 canvas:
// a row of letter tiles in the world (one tinted, one highlighted, a hidden one), and a canvas with
// a title, a clue strip, a switch, two buttons (one disabled), a scroll view whose content runs past
// its viewport, hidden images, and a marker in each corner. Tests read pixels at the places named
// here; the screenshot of it shows how the pieces look together.
#pragma once
#include <tuple>

#include "engine/DrawFixture.h"

namespace rendertest {

namespace demo {
const Color kInk = Color::Hex(0x22313F);
const Color kGold = Color::Hex(0xFFD36B);
const Color kStrip = Color::Hex(0x4F86C6);
const Color kGreen = Color::Hex(0x3CB371);
const Color kViewport = Color::Hex(0xE8E1D5);
const Color kItemA = Color::Hex(0xF2994A), kItemB = Color::Hex(0x9B51E0), kItemC = Color::Hex(0x27AE60);
const Color kHidden = Color::Hex(0xFF00FF);
const Color kCorners[4] = {Color::Hex(0xE53935), Color::Hex(0x43A047), Color::Hex(0x1E88E5), Color::Hex(0xFDD835)};
constexpr float kMarker = 40;
const float kTileX[3] = {-1.2f, 0, 1.2f};
constexpr float kTileY = 3;

const engine::Rect kTitle{140, 1790, 600, 110}, kToggle{800, 1800, 180, 90};
const engine::Rect kStripRect{90, 1250, 900, 120};
const engine::Rect kViewportRect{240, 300, 600, 400};
const engine::Rect kPlay{140, 100, 360, 140}, kLocked{580, 100, 360, 140};
const engine::Rect kHiddenA{40, 760, 120, 120}, kHiddenB{920, 760, 120, 120};
}  // namespace demo

inline void BuildDemo(engine::Scene& s) {
  using namespace demo;
  MakeCamera(s);
  const char* letters[3] = {"w", "o", "r"};
  for (int i = 0; i < 3; ++i) {
    auto& tile = MakeSprite(s, {kTileX[i], kTileY, 0}, i == 1 ? kGold : Color{1, 1, 1, 1});
    AddWorldText(tile.gameObject(), letters[i], 0.6f, kInk);
    if (i == 0) tile.gameObject().AddComponent<engine::Animator>().SetBool("Sellected", true);
  }
  MakeSprite(s, {0, 0.5f, 0}, kHidden).gameObject().SetActive(false);

  GameObject& canvas = MakeCanvas(s);
  auto& title = AddLabel(Place(canvas, "title", kTitle), "puzzle 7", 72, {1, 1, 1, 1});
  title.upperCase = true;
  title.bold = true;
  auto& toggleRect = Place(canvas, "sound", kToggle);
  AddImage(toggleRect, {1, 1, 1, 0});
  toggleRect.gameObject().AddComponent<engine::Toggle>().SetIsOnWithoutNotify(true);

  auto& strip = Place(canvas, "clue", kStripRect);
  AddImage(strip, kStrip);
  AddLabel(Place(strip.gameObject(), "text", {30, 0, 840, 120}), "a word that means hello", 44, {1, 1, 1, 1});

  auto& viewport = Place(canvas, "scroll", kViewportRect);
  AddImage(viewport, kViewport, &kSquare);
  auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
  auto& content = Place(viewport.gameObject(), "content", {0, 0, 600, 900});
  scroll.content = &content;
  AddImage(Place(content.gameObject(), "a", {20, 20, 560, 260}), kItemA, &kSquare);
  AddImage(Place(content.gameObject(), "b", {20, 320, 560, 260}), kItemB, &kSquare);
  AddImage(Place(content.gameObject(), "c", {20, 620, 560, 260}), kItemC, &kSquare);

  for (auto [rect, label, interactable] : {std::tuple{kPlay, "play", true}, std::tuple{kLocked, "locked", false}}) {
    auto& rt = Place(canvas, label, rect);
    AddImage(rt, kGreen);
    rt.gameObject().AddComponent<engine::Button>().interactable = interactable;
    auto& text = AddLabel(Place(rt.gameObject(), "label", {0, 0, rect.width, rect.height}), label, 56, {1, 1, 1, 1});
    text.upperCase = true;
    text.bold = true;
  }

  AddImage(Place(canvas, "hidden", kHiddenA), kHidden).gameObject().SetActive(false);
  AddImage(Place(canvas, "disabled image", kHiddenB), kHidden).enabled = false;

  const Vector2 corners[4] = {{0, 0}, {1080 - kMarker, 0}, {0, 1920 - kMarker}, {1080 - kMarker, 1920 - kMarker}};
  for (int i = 0; i < 4; ++i)
    AddImage(Place(canvas, "corner", {corners[i].x, corners[i].y, kMarker, kMarker}), kCorners[i], &kSquare);
}

}  // namespace rendertest
