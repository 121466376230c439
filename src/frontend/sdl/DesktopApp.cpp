/*
 * Runs frames only when they are due. Each turn of the loop works out the next wake time, sleeps
 * in SDL until then or until an event arrives, drains the waiting events into the window, and
 * advances it if its time has come.
 */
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
    // Idle, the window still gets a few frames a second.
    auto wake = [&](double now) { return std::min(window_.NextFrameTime(now), pacer.WakeTime(false)); };
    double now = platform_.Now();
    // Rounded up, so that the wait does not end a fraction of a millisecond early and spin.
    int waitMs = static_cast<int>(std::ceil((wake(now) - now) * 1000));
    SDL_Event e;
    bool got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
    for (; got; got = SDL_PollEvent(&e) != 0) window_.Handle(e);
    if (!window_.open()) break;
    now = platform_.Now();
    // Asked again, because handling the events may have changed when the next frame is due.
    if (now >= wake(now)) window_.Advance(now);
  }
  if (!engine.quitting()) engine.Quit();
  window_.Stop();
  return 0;
}

}  // namespace sdlfront
