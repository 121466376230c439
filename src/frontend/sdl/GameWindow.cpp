#include "frontend/sdl/GameWindow.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/Letterbox.h"
#include "engine/Storage.h"
#include "engine/Ui.h"
#include "frontend/sdl/EventTranslator.h"

namespace sdlfront {

namespace {
constexpr float kMaxStep = 0.1f;       // longer gaps while things move count as this (see Advance)
constexpr double kInputGrace = 0.5;    // full frame rate this long after the last input
// The window shrinks no smaller than the layouts are made for.
constexpr int kMinWidth = engine::kSmallestScreenWidth, kMinHeight = engine::kSmallestScreenHeight;
constexpr float kScreenShare = 0.9f;   // a default window taller than this share of the screen shrinks
}  // namespace

// What a running game needs between frames.
struct GameWindow::Loop {
  explicit Loop(engine::Engine& e) : engine(e), events(e.input()) {}
  engine::Engine& engine;
  EventTranslator events;
  FramePacer pacer;
  engine::Letterbox box{1, 1};
  int windowWidth = 1, windowHeight = 1;
  double last = 0;
  bool open = true, repaint = true, presented = false;
};

GameWindow::GameWindow(SdlPlatform& platform, const WindowOptions& options) : platform_(platform), options_(options) {}

GameWindow::~GameWindow() {
  platform_.UseRenderer(nullptr);  // the painter's textures go before the renderer
  loop_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_Quit();
}

bool GameWindow::Open() {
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
  if (options_.useRememberedSize) {
    // Read as the stores read theirs: a link in its place is kept aside, not followed.
    engine::Storage storage(platform_.DataFolder());
    std::istringstream stored(storage.Latest(SizeFile()).value_or(""));
    int sw = 0, sh = 0;
    char x = 0;
    if (stored >> sw >> x >> sh && x == 'x' && sw >= kMinWidth && sh >= kMinHeight) {
      w = sw;
      h = sh;
    }
  }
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
  if (options_.minimumSize) SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = SDL_GetError();
    return false;
  }
  return true;
}

void GameWindow::Start(engine::Engine& engine) {
  platform_.UseRenderer(renderer_);
  loop_ = std::make_unique<Loop>(engine);
  UpdateGeometry();
  loop_->last = platform_.Now();
}

void GameWindow::Stop() {
  // A fullscreen window's size is the screen's: only a window's own size is worth keeping.
  if (options_.rememberSize && window_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    (void)loop_->engine.storage().WriteAllAtomic(SizeFile(), std::to_string(w) + "x" + std::to_string(h) + "\n");
  }
  loop_.reset();
}

std::string GameWindow::SizeFile() const { return (std::filesystem::path(platform_.DataFolder()) / "window.txt").string(); }

void GameWindow::ToggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateGeometry();
  loop_->repaint = true;
}

bool GameWindow::open() const { return loop_ && loop_->open; }

engine::Engine& GameWindow::engine() const { return loop_->engine; }

FramePacer& GameWindow::pacer() const { return loop_->pacer; }

bool GameWindow::Busy(double now) const {
  engine::Engine& engine = loop_->engine;
  return loop_->repaint || engine.sceneArrival() < 1 || engine.NextDeadline() <= engine.preciseTime() + engine::Engine::kTimeEpsilon ||
         engine.input().GetMouseButton(0) || now - lastInput_ < kInputGrace || platform_.soundPlaying();
}

double GameWindow::NextFrameTime(double now) const {
  FramePacer& pacer = loop_->pacer;
  if (Busy(now)) return pacer.WakeTime(true);
  // Nothing moves, so the game's clock follows the platform's across the sleep (see Advance): the
  // deadline is as far from the last frame on the one as on the other.
  engine::Engine& engine = loop_->engine;
  return std::max(pacer.WakeTime(true), loop_->last + (engine.NextDeadline() - engine.preciseTime()));
}

void GameWindow::UpdateGeometry() {
  int ow = 1, oh = 1, ww = 1, wh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  // The canvas takes the window's shape; the engine lays the scene out for it at the next step.
  loop_->engine.SetScreenSize(ww, wh);
  loop_->box = engine::Letterbox(ow, oh, loop_->engine.canvasWidth(), loop_->engine.canvasHeight());
  loop_->windowWidth = std::max(ww, 1);
  loop_->windowHeight = std::max(wh, 1);
  loop_->events.SetGeometry(loop_->box, ww, wh);
}

SDL_FPoint GameWindow::WindowPoint(engine::Vector2 canvas) const {
  const engine::Letterbox& box = loop_->box;
  engine::Vector2 p = box.ToPixels(canvas);
  return {p.x * loop_->windowWidth / box.outputWidth(), p.y * loop_->windowHeight / box.outputHeight()};
}

SDL_FRect GameWindow::WindowCanvas() const {
  const engine::Letterbox& box = loop_->box;
  engine::PixelRect c = box.canvasRect();
  float sx = static_cast<float>(loop_->windowWidth) / box.outputWidth();
  float sy = static_cast<float>(loop_->windowHeight) / box.outputHeight();
  return {c.x * sx, c.y * sy, c.w * sx, c.h * sy};
}

void GameWindow::Handle(const SDL_Event& e) {
  Loop& loop = *loop_;
  if (e.type == SDL_QUIT) {
    loop.open = false;
  } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
    ToggleFullscreen();
    return;
  } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                           e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           e.window.event == SDL_WINDOWEVENT_SHOWN)) {
    UpdateGeometry();
    loop.repaint = true;
    lastInput_ = platform_.Now();  // at once
  }
  if (loop.events.Feed(e)) lastInput_ = platform_.Now();
}

bool GameWindow::Advance(double now) {
  Loop& loop = *loop_;
  // A long gap while things move (a dragged window, a hidden page) counts as one short step, so
  // that nothing jumps; after a sleep with nothing moving the game's clock catches up, as far as
  // its next deadline, so that a delayed call falls due when the sleep ends.
  double untilDeadline = loop.engine.NextDeadline() - loop.engine.preciseTime();
  float dt = static_cast<float>(std::clamp(now - loop.last, 0.0, std::max<double>(kMaxStep, untilDeadline)));
  loop.last = now;
  loop.engine.Step(dt);
  if (loop.engine.quitting()) return false;
  // An unchanged picture is not painted again; an exposed or resized window always is.
  bool changed = loop.engine.Paint(loop.repaint);
  bool first = false;
  if (loop.repaint || changed) {
    SDL_RenderPresent(renderer_);
    first = !loop.presented;
    loop.presented = true;
  }
  loop.repaint = false;
  loop.pacer.FrameDone(now);
  return first;
}

}  // namespace sdlfront
