// wordspine: the desktop game, or with --headless the scripted driver.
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

namespace {

#ifdef WORDSPINE_HAVE_SDL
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

}  // namespace

int main(int argc, char** argv) {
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
}
