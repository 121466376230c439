// The game in a desktop window or a browser page: opens SDL video and a resizable, high-DPI aware
// portrait window (in the browser: the page's canvas), then runs the engine's frames in it. Each
// frame it feeds the window's input to the engine, steps the engine with the real time since the
// last frame, and draws the scene letterboxed into the window. It honours Engine::targetFrameRate,
// and while nothing moves (no input, no pending deferred work) it sleeps until input arrives
// instead of spinning. It installs SdlAudio as the engine's sound. Closing the window ends the
// game with Engine::Quit.
//
// In the browser the sound opens at the first tap, click or key, because browsers keep a page
// silent until then; leaving the page (SDL_APP_TERMINATING) ends the game as closing the window
// does, so that it saves; and the engine's log goes to the console's verbose level.
//
// main owns the DesktopApp and the Engine; the app owns the window and renderer, and must outlive
// the Engine's use of SDL (declare it first). Open and Run are called once, on the main thread. In
// the browser Run returns at once and the page's animation frames run the game from then on, so
// there the app and the Engine must live as long as the page.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "frontend/sdl/DesktopOptions.h"

namespace sdlfront {

class DesktopApp {
 public:
  explicit DesktopApp(const DesktopOptions& options);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Starts SDL video and opens the window. False when there is no display; error() says why.
  bool Open();
  const std::string& error() const { return error_; }

  // Runs until the window is closed or the game quits; returns the exit status.
  int Run(engine::Engine& engine);

  // Where a canvas point (layout units, origin bottom left, y up) lies in the window, in points
  // (CSS pixels in the browser), for the window's size as of the last frame. Only while running.
  SDL_FPoint WindowPoint(engine::Vector2 canvas) const;
  // The canvas's area in the window, in points, likewise.
  SDL_FRect WindowCanvas() const;

 private:
  struct Loop;
  void UpdateGeometry();
  void Handle(const SDL_Event& event);
  void Advance(double now);
  bool Busy(double now) const;
#ifdef __EMSCRIPTEN__
  static int Watch(void* self, SDL_Event* event);
  static void BrowserFrame(void* self);
#endif

  DesktopOptions options_;
  std::string error_;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  double lastInput_ = -1e9;
  std::unique_ptr<Loop> loop_;
};

}  // namespace sdlfront
