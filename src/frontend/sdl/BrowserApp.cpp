#include "frontend/sdl/BrowserApp.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cmath>

namespace sdlfront {

namespace {
// Animation frames come at the display's rate, a little early or late: one this share of a frame
// early for the schedule still runs, rather than every other frame being dropped.
constexpr double kFrameSlack = 0.25;
// The page stops asking for animation frames when the next one is needed no sooner than this:
// a still page then costs the browser nothing until a tap or its next deadline.
constexpr double kSleepAfter = 0.05;
}  // namespace

BrowserApp::BrowserApp(SdlPlatform& platform)
    : platform_(platform), window_(platform, WindowOptions{false, 450, 800, false}) {}

BrowserApp::~BrowserApp() {
  if (watching_) SDL_DelEventWatch(&BrowserApp::Watch, this);
  if (alarm_) emscripten_clear_timeout(alarm_);
}

int BrowserApp::Run(engine::Engine& engine) {
  window_.Start(engine);
  // Developer lines name the answers: a player's console never shows them. A debug build sends
  // them to the console's verbose level, which a browser hides unless asked.
#ifdef NDEBUG
  engine.logger().SetSink([](const std::string&) {});
#else
  engine.logger().SetSink([](const std::string& line) { EM_ASM(console.debug(UTF8ToString($0)), line.c_str()); });
#endif
  SDL_AddEventWatch(&BrowserApp::Watch, this);
  watching_ = true;
  emscripten_set_main_loop_arg(&BrowserApp::Frame, this, 0, false);
  return 0;
}

// Called by SDL as each event is queued, from inside the page's own handler of it: some things a
// browser allows only there.
int BrowserApp::Watch(void* self, SDL_Event* e) {
  auto& app = *static_cast<BrowserApp*>(self);
  engine::Engine& engine = app.window_.engine();
  if (engine.quitting()) return 1;
  app.Wake();
  // The page is being left and no frame follows: the game ends now, and saves as on any quit.
  if (e->type == SDL_APP_TERMINATING) {
    engine.Quit();
    return 1;
  }
  // Sound may start inside the handler of a tap, click or key, and from then on; the touch that
  // begins a tap does not count.
  bool gesture = e->type == SDL_FINGERUP ||
                 (e->type == SDL_MOUSEBUTTONDOWN && e->button.which != SDL_TOUCH_MOUSEID) ||
                 (e->type == SDL_KEYDOWN && e->key.keysym.sym != SDLK_ESCAPE);
  if (gesture) app.platform_.StartSound();
  return 1;
}

// One animation frame of the page: the browser paces the frames and never lets a page block.
void BrowserApp::Frame(void* self) {
  auto& app = *static_cast<BrowserApp*>(self);
  GameWindow& window = app.window_;
  engine::Engine& engine = window.engine();
  SDL_Event e;
  while (SDL_PollEvent(&e)) window.Handle(e);
  if (!window.open() || engine.quitting()) {
    if (!engine.quitting()) engine.Quit();
    emscripten_cancel_main_loop();
    return;
  }
  FramePacer& pacer = window.pacer();
  pacer.SetTargetFrameRate(engine.targetFrameRate);
  double now = app.platform_.Now();
  if (now + kFrameSlack * pacer.frameInterval() >= window.NextFrameTime(now) && window.Advance(now))
    EM_ASM(if (Module.wordspineFrameDrawn) Module.wordspineFrameDrawn(););
  if (engine.quitting()) return;
  now = app.platform_.Now();
  double next = window.NextFrameTime(now);
  if (next - now > kSleepAfter) app.Sleep(next - now);
}

void BrowserApp::Sleep(double seconds) {
  emscripten_pause_main_loop();
  asleep_ = true;
  if (std::isfinite(seconds)) alarm_ = emscripten_set_timeout(&BrowserApp::Alarm, seconds * 1000, this);
}

void BrowserApp::Alarm(void* self) {
  auto& app = *static_cast<BrowserApp*>(self);
  app.alarm_ = 0;
  app.Wake();
}

void BrowserApp::Wake() {
  if (alarm_) emscripten_clear_timeout(alarm_);
  alarm_ = 0;
  if (!asleep_) return;
  asleep_ = false;
  emscripten_resume_main_loop();
}

}  // namespace sdlfront
