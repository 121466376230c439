#include "frontend/sdl/DesktopApp.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

int DesktopApp::Run(engine::Engine& engine) {
  window_.Start(engine);
  platform_.StartSound();
  FramePacer& pacer = window_.pacer();
  while (window_.open() && !engine.quitting()) {
    pacer.SetTargetFrameRate(engine.targetFrameRate);
    double now = platform_.Now();
    // Idle, the window still gets a few frames a second.
    int waitMs = static_cast<int>(std::ceil((std::min(window_.NextFrameTime(now), pacer.WakeTime(false)) - now) * 1000));
    SDL_Event e;
    bool got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
    for (; got; got = SDL_PollEvent(&e) != 0) window_.Handle(e);
    if (!window_.open()) break;
    now = platform_.Now();
    if (now >= std::min(window_.NextFrameTime(now), pacer.WakeTime(false))) window_.Advance(now);
  }
  if (!engine.quitting()) engine.Quit();
  window_.Stop();
  return 0;
}

}  // namespace sdlfront
