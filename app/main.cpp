// wordspine: the desktop game, or with --headless the scripted driver; built for the browser, the
// game page (no flags there).
#include <cstring>
#include <exception>
#include <iostream>
#include <random>

#include "frontend/headless/HeadlessDriver.h"
#include "scenes/Scenes.h"
#ifdef WORDSPINE_HAVE_SDL
#include "frontend/sdl/DesktopApp.h"
#include "frontend/sdl/DesktopOptions.h"
#include "frontend/sdl/Screenshot.h"
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/Json.h"
#endif

namespace {

#if defined(WORDSPINE_HAVE_SDL) && !defined(__EMSCRIPTEN__)
// Screenshots from scripts are drawn at the canvas's own size: one pixel per layout unit.
constexpr int kShotWidth = 1080, kShotHeight = 1920;

int RunDesktop(int argc, char** argv) {
  const std::string usage = sdlfront::DesktopOptions::Usage("wordspine");
  sdlfront::DesktopOptions options = sdlfront::DesktopOptions::Parse(argc, argv);
  if (options.help) {
    std::cout << usage;
    return 0;
  }
  if (!options.error.empty()) {
    std::cerr << "wordspine: " << options.error << "\n\n" << usage;
    return 2;
  }
  sdlfront::DesktopApp app(options);
  if (!app.Open()) {
    std::cerr << "wordspine: no display was found (" << app.error() << ").\n"
              << "To play without a window, run: wordspine --headless --script FILE\n";
    return 1;
  }
  // The window outlives the engine: declared first, it is destroyed last.
  uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  engine::Engine engine(engine::EngineConfig{options.dataDir, WORDSPINE_ASSETS_DIR, seed});
  SceneOptions scenes;
  if (!options.pack.empty()) scenes.packResource = options.pack;
  RegisterWordspineScenes(engine, scenes);
  if (!engine.HasScene(options.scene)) {
    std::cerr << "wordspine: there is no scene " << options.scene << "\n";
    return 2;
  }
  engine.LoadScene(options.scene);
  return app.Run(engine);
}
#endif

#ifdef __EMSCRIPTEN__
// The page keeps running after main returns, on the browser's animation frames: what it runs is
// made once and never destroyed. Saves go to WORDSPINE_DATA_DIR, set by web/persist.js.
struct Page {
  sdlfront::DesktopApp app{sdlfront::DesktopOptions{}};
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<HeadlessDriver> driver;  // reads the state and points for the probe
  std::string answer;                      // the probe's last answer, which JavaScript copies
};
Page* page = nullptr;

// The page passes its URL's ?scene= on as --scene (the keyboard-kit demo has no button).
int RunPage(int argc, char** argv) {
  const int scene = sdlfront::DesktopOptions::Parse(argc, argv).scene;
  page = new Page;
  if (!page->app.Open()) {
    std::cerr << "wordspine: the page cannot draw (" << page->app.error() << ")\n";
    return 1;
  }
  page->engine = std::make_unique<engine::Engine>(engine::EngineConfig{"", WORDSPINE_ASSETS_DIR, std::random_device{}()});
  RegisterWordspineScenes(*page->engine, SceneOptions{});
  page->engine->LoadScene(page->engine->HasScene(scene) ? scene : 0);
  page->driver = std::make_unique<HeadlessDriver>(*page->engine);
  return page->app.Run(*page->engine);
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// The page's test hook, called through Module.wordspineProbe (web/probe.js). "state" answers the
// headless driver's Dump() with "view", the canvas's area in CSS pixels of the page; "button
// NAME|PATH" and "tile ROW COLUMN" answer {"x", "y"}, where to tap it in CSS pixels of the page.
// The answer stays valid until the next call. A query that cannot be answered gets {"error"}; an
// unknown name or tile throws (see probe.js).
extern "C" EMSCRIPTEN_KEEPALIVE const char* wordspine_probe(const char* query) {
  std::istringstream in(query);
  std::string what;
  in >> what;
  engine::Json answer;
  auto at = [&](engine::Vector2 canvas) {
    SDL_FPoint p = page->app.WindowPoint(canvas);
    answer = engine::Json{{"x", p.x}, {"y", p.y}};
  };
  if (!page || !page->driver) {
    answer = engine::Json{{"error", "the game is not running"}};
  } else if (what == "state") {
    answer = page->driver->Dump();
    SDL_FRect view = page->app.WindowCanvas();
    answer["view"] = engine::Json{{"x", view.x}, {"y", view.y}, {"width", view.w}, {"height", view.h}};
  } else if (what == "button") {
    std::string name;
    in >> name;
    at(page->driver->ButtonPoint(name));
  } else if (what == "tile") {
    int row = -1, column = -1;
    in >> row >> column;
    at(page->driver->TileScreenPoint(row, column));
  } else {
    answer = engine::Json{{"error", "unknown query '" + what + "'"}};
  }
  page->answer = engine::DumpCompact(answer);
  return page->answer.c_str();
}
#endif

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
  return RunPage(argc, argv);
#else
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--headless") == 0) {
#ifdef WORDSPINE_HAVE_SDL
      return RunHeadless(argc, argv, [](engine::Engine& engine, const std::string& path) {
        return SaveScreenshot(engine, path, kShotWidth, kShotHeight);
      });
#else
      return RunHeadless(argc, argv);
#endif
    }
#ifdef WORDSPINE_HAVE_SDL
  try {
    return RunDesktop(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "wordspine: " << e.what() << "\n";
    return 1;
  }
#else
  std::cerr << "wordspine: the desktop front end is not part of this build; "
               "run `wordspine --headless --script FILE` to play without a window\n";
  return 1;
#endif
#endif
}
