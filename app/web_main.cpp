// wordspine in the browser: the game page, and the page's test hook. The page passes a ?scene=kit
// in its address on as --scene kit (the keyboard-kit demo has no button; any scene's name works),
// ?seed=N and ?puzzle=N as --seed N and --puzzle N (the tests replay the native build's runs), and
// ?date=YYYY-MM-DD as --date (a fixed day for the daily puzzle).
#include <emscripten.h>

#include <iostream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "core/StoredPreferences.h"
#include "driver/HeadlessDriver.h"
#include "engine/Json.h"
#include "feedback/HapticManager.h"
#include "frontend/sdl/BrowserApp.h"
#include "frontend/sdl/BrowserPlatform.h"
#include "scenes/GameOptions.h"
#include "scenes/Scenes.h"

namespace {

// The page keeps running after main returns, on the browser's animation frames: what it runs is
// made once and never destroyed.
struct Page {
  sdlfront::BrowserPlatform platform{sdlfront::BrowserApp::kDataFolder};
  sdlfront::BrowserApp app{platform};
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<HeadlessDriver> driver;  // reads the state and points for the probe
  std::string answer;                      // the probe's last answer, which JavaScript copies
};
Page* page = nullptr;

}  // namespace

// The page's test hook, called through Module.wordspineProbe (web/probe.js). "state" answers the
// headless driver's Dump() with "view", the canvas's area in CSS pixels of the page; "button
// NAME|PATH" and "tile ROW COLUMN" answer {"x", "y"}, where to tap it in CSS pixels of the page.
// "feedback light|medium|heavy|success|failure" asks the scene's HapticManager for that feedback,
// as a control wired to it would (its switch decides), and answers {"supported"}. "script" with
// headless driver lines after it (one a line) runs them at once, at the driver's fixed steps, and
// answers {"output", "errors", "status"}, as `wordspine --headless --script` would print them.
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
  } else if (what == "feedback") {
    std::string kind;
    in >> kind;
    HapticManager* haptic = HapticManager::Instance();
    if (kind == "light") haptic->Light();
    else if (kind == "medium") haptic->Medium();
    else if (kind == "heavy") haptic->Heavy();
    else if (kind == "success") haptic->Success();
    else if (kind == "failure") haptic->Failure();
    else kind.clear();
    answer = kind.empty() ? engine::Json{{"error", "unknown feedback"}}
                          : engine::Json{{"supported", page->platform.haptics().supported()}};
  } else if (what == "script") {
    std::ostringstream out, errors;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');  // the script starts on the next line
    int status = page->driver->RunScript(in, out, errors);
    page->app.Wake();  // the page shows where the script left the game
    answer = engine::Json{{"output", out.str()}, {"errors", errors.str()}, {"status", status}};
  } else {
    answer = engine::Json{{"error", "unknown query '" + what + "'"}};
  }
  page->answer = engine::DumpCompact(answer);
  return page->answer.c_str();
}

namespace {

// The page's address values, each judged alone (they come in pairs, "--name value"): one the game
// refuses is said on the page and in the console, and the others still apply.
GameOptions PageOptions(int argc, char** argv) {
  GameOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const char* one[] = {argv[0], argv[i], argv[i + 1]};
    GameOptions o = GameOptions::Parse(3, one);
    const std::string name = argv[i];
    if (!o.error.empty()) {
      EM_ASM({ Module.wordspineRefused(UTF8ToString($0)); }, o.error.c_str());
      continue;
    }
    if (name == "--scene") options.scene = o.scene;
    else if (name == "--seed") options.seed = o.seed;
    else if (name == "--puzzle") options.puzzle = o.puzzle;
    else if (name == "--date") options.date = o.date;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const GameOptions options = PageOptions(argc, argv);
  page = new Page;
  if (options.date) page->platform.PinWallClock(options.PinnedClock(page->platform.WallTime().utcOffsetMinutes));
  if (!page->app.Open()) {
    std::cerr << "wordspine: the page cannot draw (" << page->app.error() << ")\n";
    return 1;
  }
  page->engine = std::make_unique<engine::Engine>(
      engine::EngineConfig{page->platform, WORDSPINE_ASSETS_DIR, options.seed.value_or(std::random_device{}())});
  page->engine->resources().SetFallback(&sdlfront::BrowserPlatform::FetchPageFile);
  SceneOptions scenes;
  scenes.parsePackAtStart = false;
  RegisterWordspineScenes(*page->engine, scenes);
  if (options.puzzle) page->engine->prefs().SetInt(pref::PuzzleIndex, *options.puzzle);
  LoadScene(options.scene);
  page->driver = std::make_unique<HeadlessDriver>(*page->engine);
  return page->app.Run(*page->engine);
}
