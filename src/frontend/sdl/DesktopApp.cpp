#include "frontend/sdl/DesktopApp.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }
}  // namespace

DesktopApp::~DesktopApp() {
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
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = SDL_GetError();
    return false;
  }
  return true;
}

bool DesktopApp::Busy(engine::Engine& engine, double now) const {
  return engine.pendingScene() >= 0 || (engine.scene() && engine.scene()->HasPendingWork()) ||
         engine.input().GetMouseButton(0) || now - lastInput_ < kInputGrace;
}

int DesktopApp::Run(engine::Engine& engine) {
  engine.SetAudio(std::make_unique<SdlAudio>());
  SceneRenderer scene(renderer_);
  EventTranslator events(engine.input());
  FramePacer pacer;
  auto updateGeometry = [&] {
    int ow = 1, oh = 1, ww = 1, wh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    events.SetGeometry(Letterbox(ow, oh), ww, wh);
  };
  updateGeometry();

  double last = Now();
  bool open = true, repaint = true;
  while (open && !engine.quitting()) {
    pacer.SetTargetFrameRate(engine.targetFrameRate);
    double now = Now();
    int waitMs = static_cast<int>(std::ceil((pacer.WakeTime(Busy(engine, now)) - now) * 1000));
    SDL_Event e;
    bool got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
    for (; got; got = SDL_PollEvent(&e) != 0) {
      if (e.type == SDL_QUIT) {
        open = false;
      } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                               e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                               e.window.event == SDL_WINDOWEVENT_SHOWN)) {
        updateGeometry();
        repaint = true;
        lastInput_ = Now();  // at once
      }
      if (events.Feed(e)) lastInput_ = Now();
    }
    if (!open) break;
    now = Now();
    if (!pacer.Due(now, Busy(engine, now))) continue;
    float dt = std::clamp(static_cast<float>(now - last), 0.0f, kMaxStep);
    last = now;
    engine.Step(dt);
    if (engine.quitting()) break;
    // An unchanged picture is not painted again; an exposed or resized window always is.
    if (repaint) scene.Draw(engine);
    if (repaint || scene.DrawIfChanged(engine)) SDL_RenderPresent(renderer_);
    repaint = false;
    pacer.FrameDone(now);
  }
  if (!engine.quitting()) engine.Quit();
  return 0;
}

}  // namespace sdlfront
