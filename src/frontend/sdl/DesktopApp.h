// The game in a desktop window: opens SDL video and a resizable, high-DPI aware portrait window,
// then runs the engine's frames in it. Each frame it feeds the window's input to the engine, steps
// the engine with the real time since the last frame, and draws the scene letterboxed into the
// window. It honours Engine::targetFrameRate, and while nothing moves (no input, no pending
// deferred work) it sleeps until input arrives instead of spinning. It installs SdlAudio as the
// engine's sound. Closing the window ends the game with Engine::Quit.
//
// main owns the DesktopApp and the Engine; the app owns the window and renderer, and must outlive
// the Engine's use of SDL (declare it first). Open and Run are called once, on the main thread.
#pragma once
#include <SDL.h>

#include <string>

#include "engine/Engine.h"
#include "frontend/sdl/DesktopOptions.h"

namespace sdlfront {

class DesktopApp {
 public:
  explicit DesktopApp(const DesktopOptions& options) : options_(options) {}
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Starts SDL video and opens the window. False when there is no display; error() says why.
  bool Open();
  const std::string& error() const { return error_; }

  // Runs until the window is closed or the game quits; returns the exit status.
  int Run(engine::Engine& engine);

 private:
  bool Busy(engine::Engine& engine, double now) const;

  DesktopOptions options_;
  std::string error_;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  double lastInput_ = -1e9;
};

}  // namespace sdlfront
