// Update cost per frame in the busiest moment of play (BusyMoment.h: a ten-row puzzle, a row
// solved by the reveal-word power-up, its correct sequence, seven letter jumps and their tweens in
// flight), with everything the engine does per frame. Only the moment's frames are timed; the
// data folder is on /dev/shm so that flushing the saves does not hide the game's own cost.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "BusyMoment.h"

namespace {

void BM_BusyMomentUpdate(benchmark::State& state) {
  std::string templ = "/dev/shm/wordspine-bench-XXXXXX";
  std::string dir = mkdtemp(templ.data());
  size_t tweens = 0, jumping = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto moment = std::make_unique<BusyMoment>(dir);
    state.ResumeTiming();
    for (int i = 0; i < BusyMoment::kFrames; ++i) moment->Frame(i);
    state.PauseTiming();
    if (!moment->Happened()) state.SkipWithError("the power-up did not set off the moment");
    tweens = moment->maxTweens();
    jumping = moment->maxJumping();
    moment.reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    state.ResumeTiming();
  }
  state.counters["frames"] = BusyMoment::kFrames;
  state.counters["max_tweens"] = static_cast<double>(tweens);
  state.counters["max_jumping"] = static_cast<double>(jumping);
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * BusyMoment::kFrames,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BusyMomentUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
