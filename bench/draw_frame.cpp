// Draw cost of one busy game frame with the SDL front end's software renderer (the slowest path
// it has, and the one screenshots use): ten rows of six lettered tiles, twenty tiles in flight, and
// a full UI canvas (top bar, clue strip, four power-ups with badges and locks, a 28-key keyboard).
// Reported per frame at the default window size and at a phone's full 1080 x 1920.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "frontend/sdl/SoftwareFrame.h"
#include "scenes/IconFigures.h"
#include "scenes/ScreenLooks.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;

// The sprites live at namespace scope because the components built below keep only their
// addresses, so each one has to outlast any scene that draws it.
const engine::Sprite kTile{"tile", Color::Hex(0xFFFFFF), Shape::RoundedRect, 0.18f, Color::Hex(0x9C8B74)};
const engine::Sprite kKey{"key", Color::Hex(0xFFFFFF), Shape::RoundedRect, 0.22f, {0, 0, 0, 0}};
const engine::Sprite kPanel{"panel", Color::Hex(0x2E4057), Shape::Rect, 0, {0, 0, 0, 0}};
const engine::Sprite kBadge{"badge", Color::Hex(0xF2B632), Shape::Circle, 0.5f, {0, 0, 0, 0}};
const engine::Sprite kLock = engine::FigureSprite("lock", Color::Hex(0x7A8699), figures::Lock, 0);
const engine::Sprite kHome = engine::FigureSprite("home", Color::Hex(0xFFFFFF), figures::Home, 0);
const engine::Sprite kBack = engine::FigureSprite("back", Color::Hex(0x37474F), figures::Backspace, 0);

// Makes a UI child of parent and returns its rect, so that a caller can hang an Image or Label on
// the same object or nest further rects under it. With both anchors and the pivot at zero, x and y
// run from the parent's lower left corner to the child's, with y upward: the top bar at y 1780 and
// height 140 ends at 1920.
engine::RectTransform& Place(GameObject& parent, float x, float y, float w, float h) {
  GameObject& o = parent.scene().CreateObject("ui", &parent);
  o.layer = engine::Layers::UI;
  return o.AddComponent<engine::RectTransform>([&](engine::RectTransform& rt) {
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
  });
}
// Stores the pointer as given, so s must outlive the component. The tint is assigned even when the
// caller leaves it out.
void Image(engine::RectTransform& rt, const engine::Sprite* s, Color tint = {}) {
  rt.gameObject().AddComponent<engine::Image>([&](engine::Image& i) {
    i.sprite = s;
    i.color = tint;
  });
}
void Label(engine::RectTransform& rt, const std::string& text, float size, Color color, bool bold = false) {
  rt.gameObject().AddComponent<engine::Text>([&](engine::Text& t) {
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.bold = bold;
    t.upperCase = true;
  });
}

// Fills the scene with the grid, the tiles in flight and the UI. The scene owns the objects, and
// flying receives plain pointers that hold only while that scene lives. The vector is appended to
// without being cleared, so it should arrive empty.
void BuildBusyScene(engine::Scene& s, std::vector<GameObject*>& flying) {
  GameObject& cam = s.CreateObject("camera");
  // The middle of the grid: columns run from x 0 to 5 and rows from y 0 to -9.
  cam.localPosition = {2.5f, -4.5f, -10};
  cam.AddComponent<engine::Camera>([](engine::Camera& c) {
    c.isMain = true;
    c.orthographicSize = 8;
    c.background = Color::Hex(0xF4EFE6);
  });
  // A positive order does two jobs: it sorts the tile above the grid and gives it the yellow
  // colour that marks a tile in flight.
  auto tile = [&](float x, float y, char letter, int order) -> GameObject& {
    GameObject& t = s.CreateObject("tile");
    t.localPosition = {x, y, 0};
    t.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
      r.sprite = &kTile;
      r.color = order > 0 ? Color::Hex(0xFFD36B) : Color{1, 1, 1, 1};
      r.size = {0.92f, 0.92f};
      r.sortingOrder = order;
    });
    t.AddComponent<engine::Text>([&](engine::Text& text) {
      text.text = std::string(1, letter);
      text.fontSize = 0.55f;
      text.color = Color::Hex(0x22313F);
      text.upperCase = true;
      text.bold = true;
    });
    return t;
  };
  // The letters run on across the rows and wrap after z: row 4, column 2 gives 26 % 26 = 0, an 'a'
  // again.
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 6; ++col) tile(col * 1.0f, -row * 1.0f, static_cast<char>('a' + (row * 6 + col) % 26), 0);
  for (int i = 0; i < 20; ++i) flying.push_back(&tile(0, 0, static_cast<char>('a' + i), 5));

  GameObject& canvas = s.CreateObject("canvas");
  canvas.layer = engine::Layers::UI;
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>([](engine::RectTransform& rt) { rt.Stretch(); });
  const Color white{1, 1, 1, 1}, ink = Color::Hex(0x22313F);

  auto& bar = Place(canvas, 0, 1780, 1080, 140);
  Image(bar, &kPanel);
  Image(Place(bar.gameObject(), 30, 20, 100, 100), &kHome);
  Label(Place(bar.gameObject(), 290, 0, 500, 140), "puzzle 12", 64, white, true);
  Image(Place(bar.gameObject(), 820, 40, 60, 60), &kBadge);
  Label(Place(bar.gameObject(), 890, 0, 170, 140), "120", 56, white, true);

  auto& strip = Place(canvas, 40, 612, 1000, 120);
  Image(strip, &kKey, Color::Hex(0x4F86C6));
  Label(Place(strip.gameObject(), 20, 0, 960, 120), "a greeting said on meeting someone", 44, white);

  // The buttons start at x 60, 310, 560 and 810, and the last ends at 1020, which leaves 60 at
  // either side of the 1080 width. Only the fourth is not interactable, though each one carries a
  // badge and a lock.
  for (int i = 0; i < 4; ++i) {
    auto& button = Place(canvas, 60 + i * 250, 744, 210, 140);
    Image(button, &kKey, Color::Hex(0x3CB371));
    button.gameObject().AddComponent<engine::Button>().interactable = i != 3;
    Image(Place(button.gameObject(), 150, 90, 70, 70), &kBadge);
    Label(Place(button.gameObject(), 150, 90, 70, 70), std::to_string(25 * (i + 1)), 30, ink, true);
    Image(Place(button.gameObject(), 70, 35, 70, 70), &kLock);
  }

  auto& keyboard = Place(canvas, 0, 0, 1080, 600);
  Image(keyboard, &kPanel, Color::Hex(0xD5D9E0));
  const char* rows[3] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  for (int r = 0; r < 3; ++r) {
    std::string keys = rows[r];
    // Keys are 96 wide on a pitch of 104, and the 8 taken off is the gap after the last key. Ten
    // keys give 1032 and start at x 24; seven give 720 and start at 180.
    float width = keys.size() * 104.0f - 8, x0 = (1080 - width) / 2;
    for (size_t k = 0; k < keys.size(); ++k) {
      auto& key = Place(keyboard.gameObject(), x0 + k * 104.0f, 420 - r * 172.0f, 96, 150);
      Image(key, &kKey);
      key.gameObject().AddComponent<engine::Button>();
      Label(key, std::string(1, keys[k]), 64, ink, true);
    }
  }
  auto& back = Place(keyboard.gameObject(), 880, 76, 150, 150);
  Image(back, &kKey);
  Image(Place(back.gameObject(), 25, 25, 100, 100), &kBack);
}

// Times moving the tiles and drawing, nothing else: the engine is stepped once before the loop and
// not inside it.
void BM_DrawBusyFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string dir = (std::filesystem::temp_directory_path() / "wordspine-bench-draw").string();
  {
    // The inner block destroys the frame, the engine and the platform before the data folder is
    // removed below.
    engine::NullPlatform platform(dir);
    engine::Engine engine(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, 1});
    engine.logger().SetSink([](const std::string&) {});
    engine.SetFrameLooks(looks::kFrameLooks);
    std::vector<GameObject*> flying;
    // The callback holds flying by reference and fills it when the scene is built, which has to
    // happen before the loop moves the tiles.
    engine.RegisterScene(0, [&](engine::Scene& s) { BuildBusyScene(s, flying); });
    engine.LoadScene(0);
    engine.Step(1.0f / 60);
    sdlfront::SoftwareFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!frame.ok()) {
      state.SkipWithError("no software renderer");
      return;
    }
    frame.Draw(engine);  // the first frame renders every label once; later ones reuse them
    int tick = 0;
    for (auto _ : state) {
      ++tick;
      for (size_t i = 0; i < flying.size(); ++i) {
        // Neighbouring tiles are one radian apart, and each frame advances them all by 0.05, so
        // every timed draw sees new positions.
        float a = tick * 0.05f + static_cast<float>(i);
        // Keeps the tiles over the grid, with x from -0.5 to 5.5 and y from -8.5 to -0.5. The z of
        // -0.5 lies on the camera's side of the grid tiles at 0.
        flying[i]->localPosition = {2.5f + 3 * std::cos(a), -4.5f + 4 * std::sin(a * 0.7f), -0.5f};
      }
      frame.Draw(engine);
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  std::filesystem::remove_all(dir);
}
// Each pair is the frame's width and height in pixels, read back through range(0) and range(1).
BENCHMARK(BM_DrawBusyFrame)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
