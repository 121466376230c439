// The game's window (in the browser: the page's canvas), shared by the two platform loops
// (DesktopApp, BrowserApp): opens SDL video and a resizable, high-DPI aware portrait window and its
// renderer, and runs one frame at a time for the loop: feeding the window's events to the engine,
// stepping it with the real time since the last frame, and drawing the scene letterboxed into the
// window when it changed. It honours Engine::targetFrameRate through its FramePacer; Busy says
// whether anything moves (input, a tween, a clip sounding), and NextFrameTime when the next frame
// is needed (on the pacer's schedule while busy, else at the engine's next deadline, or not until
// input), so that a loop may sleep otherwise.
//
// The loop owns the window; the window must outlive the Engine's use of SDL (declare it before
// the Engine). Open once, then Start with the engine, on the main thread.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "frontend/sdl/FramePacer.h"
#include "frontend/sdl/SdlPlatform.h"

namespace sdlfront {

struct WindowOptions {
  bool fullscreen = false;
  int width = 450, height = 800;  // points, portrait
  bool minimumSize = true;        // a page is as small as the browser's viewport
  // The desktop keeps the window's last size in the data folder (window.txt) and opens at it
  // unless a size was asked for.
  bool rememberSize = false;
  bool useRememberedSize = false;
};

class GameWindow {
 public:
  GameWindow(SdlPlatform& platform, const WindowOptions& options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Starts SDL video and opens the window. False when there is no display; error() says why.
  bool Open();
  const std::string& error() const { return error_; }

  // Begins the frames of `engine`, which must outlive the window's use of it (until Stop).
  void Start(engine::Engine& engine);
  void Stop();
  bool open() const;  // false once the window is closed
  engine::Engine& engine() const;
  FramePacer& pacer() const;

  // One event from SDL; the window's close makes open() false.
  void Handle(const SDL_Event& event);
  // Steps the engine and paints if the picture changed; returns whether this frame was the first
  // to be shown.
  bool Advance(double now);
  bool Busy(double now) const;
  // On the platform's clock; infinity when only input can change the picture.
  double NextFrameTime(double now) const;

  // Where a canvas point (layout units, origin bottom left, y up) lies in the window, in points
  // (CSS pixels in the browser), for the window's size as of the last frame. Only while running.
  SDL_FPoint WindowPoint(engine::Vector2 canvas) const;
  // The canvas's area in the window, in points, likewise.
  SDL_FRect WindowCanvas() const;

 private:
  struct Loop;
  void UpdateGeometry();
  void ToggleFullscreen();
  std::string SizeFile() const;

  SdlPlatform& platform_;
  WindowOptions options_;
  std::string error_;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  double lastInput_ = -1e9;
  std::unique_ptr<Loop> loop_;
};

}  // namespace sdlfront
