#include "frontend/sdl/DesktopApp.h"

#include <algorithm>
#include <cmath>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/Letterbox.h"
#include "frontend/sdl/EventTranslator.h"
#include "frontend/sdl/FramePacer.h"
#include "frontend/sdl/SceneRenderer.h"
#include "frontend/sdl/SdlAudio.h"

namespace sdlfront {

namespace {
constexpr float kMaxStep = 0.1f;       // longer gaps (a dragged window, a sleep) count as this
constexpr double kInputGrace = 0.5;    // full frame rate this long after the last input
constexpr int kMinWidth = 180, kMinHeight = 320;
constexpr float kScreenShare = 0.9f;   // a default window taller than this share of the screen shrinks
#ifdef __EMSCRIPTEN__
// Animation frames come at the display's rate, a little early or late: one this share of a frame
// early for the schedule still runs, rather than every other frame being dropped.
constexpr double kFrameSlack = 0.25;
#endif

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }
}  // namespace

// What a running game needs between frames.
struct DesktopApp::Loop {
  Loop(SDL_Renderer* renderer, engine::Engine& e) : engine(e), scene(renderer), events(e.input()) {}
  engine::Engine& engine;
  SceneRenderer scene;
  EventTranslator events;
  FramePacer pacer;
  engine::Letterbox box{1, 1};
  int windowWidth = 1, windowHeight = 1;
  double last = 0;
  bool open = true, repaint = true, presented = false, sound = false;
};

DesktopApp::DesktopApp(const DesktopOptions& options) : options_(options) {}

DesktopApp::~DesktopApp() {
#ifdef __EMSCRIPTEN__
  if (loop_) SDL_DelEventWatch(&DesktopApp::Watch, this);
#endif
  loop_.reset();  // its textures go before the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_Quit();
}

bool DesktopApp::Open() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  video_ = true;
  // With no display SDL falls back to drivers that show nothing; only take them when asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    error_ = std::string("no screen to show a window on; SDL fell back to its ") + driver + " video driver";
    return false;
  }

  int w = options_.width, h = options_.height;
  SDL_Rect usable;
  if (!options_.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && h > usable.h * kScreenShare) {
    float shrink = usable.h * kScreenShare / h;
    w = std::max(kMinWidth, static_cast<int>(w * shrink));
    h = std::max(kMinHeight, static_cast<int>(h * shrink));
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  SDL_DisplayMode desktop;
  if (options_.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    // Made screen-sized from the start: without a window manager the fullscreen request alone
    // leaves the window small while SDL draws for the whole screen.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    x = y = 0;
    w = desktop.w;
    h = desktop.h;
  }
  window_ = SDL_CreateWindow("Wordspine", x, y, w, h, flags);
  if (!window_) {
    error_ = SDL_GetError();
    return false;
  }
  // A page is as small as the browser's viewport, whatever the least size of a window.
#ifndef __EMSCRIPTEN__
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
#endif
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = SDL_GetError();
    return false;
  }
  return true;
}

bool DesktopApp::Busy(double now) const {
  engine::Engine& engine = loop_->engine;
  return engine.pendingScene() >= 0 || (engine.scene() && engine.scene()->HasPendingWork()) ||
         engine.input().GetMouseButton(0) || now - lastInput_ < kInputGrace;
}

void DesktopApp::UpdateGeometry() {
  int ow = 1, oh = 1, ww = 1, wh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  loop_->box = engine::Letterbox(ow, oh);
  loop_->windowWidth = std::max(ww, 1);
  loop_->windowHeight = std::max(wh, 1);
  loop_->events.SetGeometry(loop_->box, ww, wh);
}

SDL_FPoint DesktopApp::WindowPoint(engine::Vector2 canvas) const {
  const engine::Letterbox& box = loop_->box;
  engine::Vector2 p = box.ToPixels(canvas);
  return {p.x * loop_->windowWidth / box.outputWidth(), p.y * loop_->windowHeight / box.outputHeight()};
}

SDL_FRect DesktopApp::WindowCanvas() const {
  const engine::Letterbox& box = loop_->box;
  engine::PixelRect c = box.canvasRect();
  float sx = static_cast<float>(loop_->windowWidth) / box.outputWidth();
  float sy = static_cast<float>(loop_->windowHeight) / box.outputHeight();
  return {c.x * sx, c.y * sy, c.w * sx, c.h * sy};
}

#ifdef __EMSCRIPTEN__
// Called by SDL as each event is queued, from inside the page's own handler of it: some things a
// browser allows only there.
int DesktopApp::Watch(void* self, SDL_Event* e) {
  Loop& loop = *static_cast<DesktopApp*>(self)->loop_;
  if (loop.engine.quitting()) return 1;
  // The page is being left and no frame follows: the game ends now, and saves as on any quit.
  if (e->type == SDL_APP_TERMINATING) {
    loop.engine.Quit();
    return 1;
  }
  // Sound may start inside the handler of a tap, click or key, and from then on; the touch that
  // begins a tap does not count.
  bool gesture = e->type == SDL_FINGERUP ||
                 (e->type == SDL_MOUSEBUTTONDOWN && e->button.which != SDL_TOUCH_MOUSEID) ||
                 (e->type == SDL_KEYDOWN && e->key.keysym.sym != SDLK_ESCAPE);
  if (gesture && !loop.sound) {
    loop.sound = true;  // first: opening the device queues events of its own
    loop.engine.SetAudio(std::make_unique<SdlAudio>());
  }
  return 1;
}
#endif

void DesktopApp::Handle(const SDL_Event& e) {
  Loop& loop = *loop_;
  if (e.type == SDL_QUIT) {
    loop.open = false;
  } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                           e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           e.window.event == SDL_WINDOWEVENT_SHOWN)) {
    UpdateGeometry();
    loop.repaint = true;
    lastInput_ = Now();  // at once
  }
  if (loop.events.Feed(e)) lastInput_ = Now();
}

void DesktopApp::Advance(double now) {
  Loop& loop = *loop_;
  float dt = std::clamp(static_cast<float>(now - loop.last), 0.0f, kMaxStep);
  loop.last = now;
  loop.engine.Step(dt);
  if (loop.engine.quitting()) return;
  // An unchanged picture is not painted again; an exposed or resized window always is.
  if (loop.repaint) loop.scene.Draw(loop.engine);
  if (loop.repaint || loop.scene.DrawIfChanged(loop.engine)) {
    SDL_RenderPresent(renderer_);
#ifdef __EMSCRIPTEN__
    if (!loop.presented) EM_ASM(if (Module.wordspineFrameDrawn) Module.wordspineFrameDrawn(););
#endif
    loop.presented = true;
  }
  loop.repaint = false;
  loop.pacer.FrameDone(now);
}

int DesktopApp::Run(engine::Engine& engine) {
  loop_ = std::make_unique<Loop>(renderer_, engine);
  Loop& loop = *loop_;
  UpdateGeometry();
  loop.last = Now();
#ifdef __EMSCRIPTEN__
  // Developer lines go to the console's verbose level, which a browser hides unless asked.
  engine.logger().SetSink([](const std::string& line) { EM_ASM(console.debug(UTF8ToString($0)), line.c_str()); });
  SDL_AddEventWatch(&DesktopApp::Watch, this);
  emscripten_set_main_loop_arg(&DesktopApp::BrowserFrame, this, 0, false);
  return 0;
#else
  engine.SetAudio(std::make_unique<SdlAudio>());
  while (loop.open && !engine.quitting()) {
    loop.pacer.SetTargetFrameRate(engine.targetFrameRate);
    double now = Now();
    int waitMs = static_cast<int>(std::ceil((loop.pacer.WakeTime(Busy(now)) - now) * 1000));
    SDL_Event e;
    bool got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
    for (; got; got = SDL_PollEvent(&e) != 0) Handle(e);
    if (!loop.open) break;
    now = Now();
    if (loop.pacer.Due(now, Busy(now))) Advance(now);
  }
  if (!engine.quitting()) engine.Quit();
  loop_.reset();
  return 0;
#endif
}

#ifdef __EMSCRIPTEN__
// One animation frame of the page: the browser paces the frames and never lets a page block.
void DesktopApp::BrowserFrame(void* self) {
  auto& app = *static_cast<DesktopApp*>(self);
  Loop& loop = *app.loop_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) app.Handle(e);
  if (!loop.open || loop.engine.quitting()) {
    if (!loop.engine.quitting()) loop.engine.Quit();
    emscripten_cancel_main_loop();
    return;
  }
  loop.pacer.SetTargetFrameRate(loop.engine.targetFrameRate);
  double now = Now();
  if (loop.pacer.Due(now + kFrameSlack * loop.pacer.frameInterval(), app.Busy(now))) app.Advance(now);
}
#endif

}  // namespace sdlfront
