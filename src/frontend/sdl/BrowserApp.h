// The browser loop: the game on the page's canvas, run by the browser's animation frames while
// anything moves; when nothing does it stops asking for frames until input arrives or the engine's
// next deadline comes (a timer), so a still page draws nothing and costs next to no power. The
// sound opens at the first tap, click or key, because browsers keep a page silent until then;
// leaving the page (SDL_APP_TERMINATING) ends the game as closing the window does, so that it
// saves; the engine's log stays out of a release page's console (it names the answers) and goes to
// the console's verbose level in a debug build; saves live in /data, which
// web/persist.js keeps in IndexedDB. The page's test hooks read the window through WindowPoint and
// WindowCanvas.
//
// Run returns at once and the page's animation frames run the game from then on: the app, its
// platform and the Engine must live as long as the page. Main thread.
#pragma once
#include <string>

#include "frontend/sdl/GameWindow.h"

namespace sdlfront {

class BrowserApp {
 public:
  static constexpr const char* kDataFolder = "/data";

  explicit BrowserApp(SdlPlatform& platform);
  ~BrowserApp();

  // False when the page cannot draw; error() says why.
  bool Open() { return window_.Open(); }
  const std::string& error() const { return window_.error(); }
  int Run(engine::Engine& engine);

  // Runs the frames again after a sleep: for input, a deadline, or the test hook having stepped
  // the engine itself.
  void Wake();

  SDL_FPoint WindowPoint(engine::Vector2 canvas) const { return window_.WindowPoint(canvas); }
  SDL_FRect WindowCanvas() const { return window_.WindowCanvas(); }

 private:
  static int Watch(void* self, SDL_Event* event);
  static void Frame(void* self);
  static void Alarm(void* self);
  // Pauses the animation frames for `seconds` (infinity: until input).
  void Sleep(double seconds);

  SdlPlatform& platform_;
  GameWindow window_;
  bool watching_ = false;
  bool asleep_ = false;
  long alarm_ = 0;  // the pending wake-up timer, 0 when none
};

}  // namespace sdlfront
