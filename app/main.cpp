// wordspine on the desktop: the game in a window, or with --headless the scripted driver and the
// monkey. The browser's page has its own entry (web_main.cpp).
#include <exception>
#include <iostream>
#include <memory>
#include <random>

#include "core/StoredPreferences.h"
#include "driver/RunHeadless.h"
#include "scenes/GameOptions.h"
#include "scenes/Scenes.h"
#ifdef WORDSPINE_HAVE_SDL
#include "frontend/sdl/DesktopApp.h"
#include "frontend/sdl/SdlPlatform.h"
#endif

namespace {

std::unique_ptr<engine::Platform> HeadlessPlatform(const std::string& dataFolder) {
#ifdef WORDSPINE_HAVE_SDL
  // Screenshots are painted offscreen; the player's folder is the desktop's.
  return std::make_unique<sdlfront::OffscreenPlatform>(dataFolder.empty() ? sdlfront::SdlPlatform::DesktopDataFolder()
                                                                          : dataFolder);
#else
  return std::make_unique<engine::NullPlatform>(dataFolder.empty() ? "wordspine-data" : dataFolder);
#endif
}

#ifdef WORDSPINE_HAVE_SDL
int RunDesktop(const GameOptions& options) {
  sdlfront::SdlPlatform platform(options.dataDir.empty() ? sdlfront::SdlPlatform::DesktopDataFolder() : options.dataDir);
  if (options.date) platform.PinWallClock(options.PinnedClock(platform.WallTime().utcOffsetMinutes));
  sdlfront::WindowOptions window{options.fullscreen, options.width, options.height};
  window.rememberSize = true;
  window.useRememberedSize = !options.sizeGiven;
  sdlfront::DesktopApp app(platform, window);
  if (!app.Open()) {
    std::cerr << "wordspine: no display was found (" << app.error() << ").\n"
              << "To play without a window, run: wordspine --headless --script FILE\n";
    return 1;
  }
  // The window outlives the engine: declared first, it is destroyed last.
  uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  engine::Engine engine(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, seed});
  // A frame's saves are flushed to disk beside the loop, not in it.
  engine.storage().SetBackgroundWrites(true);
  engine.logger().developerLines = options.verbose;
  SceneOptions scenes;
  if (!options.pack.empty()) scenes.packResource = options.pack;
  RegisterWordspineScenes(engine, scenes);
  if (options.puzzle) engine.prefs().SetInt(pref::PuzzleIndex, *options.puzzle);
  engine.LoadScene(SceneIndex(options.scene));
  return app.Run(engine);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::string usage = GameOptions::Usage("wordspine");
  GameOptions options = GameOptions::Parse(argc, argv);
  // Help is tested before the error, so when both are set the usage goes to standard output and
  // the status is 0, not 2.
  if (options.help) {
    std::cout << usage;
    return 0;
  }
  if (!options.error.empty()) {
    std::cerr << "wordspine: " << options.error << "\n\n" << usage;
    return 2;
  }
  if (options.headless) return RunHeadless(options, HeadlessPlatform);
#ifdef WORDSPINE_HAVE_SDL
  try {
    return RunDesktop(options);
  } catch (const std::exception& e) {
    // By now unwinding has destroyed RunDesktop's locals in reverse order: the engine first, then
    // the window, then the platform.
    std::cerr << "wordspine: " << e.what() << "\n";
    return 1;
  }
#else
  std::cerr << "wordspine: the desktop front end is not part of this build; "
               "run `wordspine --headless --script FILE` to play without a window\n";
  return 1;
#endif
}
