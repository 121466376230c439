// The desktop loop: the game in a window. Runs the engine's frames in a GameWindow, sleeping until
// input arrives while nothing moves, with the sound opened at start. Closing the window ends the
// game with Engine::Quit, so that it saves.
//
// main owns the DesktopApp (with its SdlPlatform) and the Engine, declared after the app. Open and
// Run are called once, on the main thread; Run returns when the game ends.
#pragma once
#include <string>

#include "frontend/sdl/GameWindow.h"

namespace sdlfront {

class DesktopApp {
 public:
  DesktopApp(SdlPlatform& platform, const WindowOptions& options) : platform_(platform), window_(platform, options) {}

  // False when there is no display; error() says why.
  bool Open() { return window_.Open(); }
  const std::string& error() const { return window_.error(); }

  // Runs until the window is closed or the game quits; returns the exit status.
  int Run(engine::Engine& engine);

 private:
  SdlPlatform& platform_;
  GameWindow window_;
};

}  // namespace sdlfront
