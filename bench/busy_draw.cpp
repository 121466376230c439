// Update plus draw per frame in the busiest moment of play (BusyMoment.h), drawn by the SDL front
// end's software renderer into an offscreen frame as the desktop build draws after every update:
// at the default window size and at a phone's full 1080 x 1920. The settling second before the
// moment is drawn too (untimed), so that the text cache is as warm as in play.
#include <benchmark/benchmark.h>
#include <stdlib.h>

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
  auto draw = [&](engine::Engine& e) { frame.Draw(e); };
  for (auto _ : state) {
    state.PauseTiming();
    auto moment = std::make_unique<BusyMoment>(dir, draw);
    state.ResumeTiming();
    for (int i = 0; i < BusyMoment::kFrames; ++i) {
      moment->Frame(i);
      frame.Draw(moment->engine());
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
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BusyMomentUpdateAndDraw)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
