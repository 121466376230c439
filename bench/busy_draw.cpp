// Update plus draw per frame in the busiest moment of play (BusyMoment.h), drawn by the SDL front
// end's software renderer into an offscreen frame as the desktop build draws after every update
// (what changed since the last frame): at the default window size and at a phone's full
// 1080 x 1920. The settling second before the moment is drawn too (untimed), so that the text and
// shape caches are as warm as in play. The counters busiest_calls and busiest_vertices are what
// the painter handed the renderer in the moment's costliest frame, as a GL renderer submits them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "BusyMoment.h"
#include "frontend/sdl/SoftwareFrame.h"

namespace {

void BM_BusyMomentUpdateAndDraw(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string templ = "/dev/shm/wordspine-bench-XXXXXX";
  std::string dir = mkdtemp(templ.data());
  sdlfront::SoftwareFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!frame.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  auto draw = [&](engine::Engine& e) { frame.DrawIfChanged(e); };
  long calls = 0, vertices = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto moment = std::make_unique<BusyMoment>(dir, draw);
    state.ResumeTiming();
    for (int i = 0; i < BusyMoment::kFrames; ++i) {
      moment->Frame(i);
      if (!frame.DrawIfChanged(moment->engine())) continue;
      const auto& cost = frame.painter().lastFrame();
      calls = std::max(calls, cost.calls);
      vertices = std::max(vertices, cost.vertices);
    }
    state.PauseTiming();
    if (!moment->Happened()) state.SkipWithError("the power-up did not set off the moment");
    moment.reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    state.ResumeTiming();
  }
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * BusyMoment::kFrames,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["busiest_calls"] = static_cast<double>(calls);
  state.counters["busiest_vertices"] = static_cast<double>(vertices);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BusyMomentUpdateAndDraw)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
