// Update plus draw of a typing frame: one letter typed (a physical key) into the first row of the
// first puzzle, drawn by the SDL front end's software renderer into an offscreen frame as the
// desktop build draws after every update. Between timed frames the letter is taken back and the
// board settles, untimed, so that every timed frame is the same moment.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "driver/HeadlessDriver.h"
#include "engine/Platform.h"
#include "frontend/sdl/SoftwareFrame.h"
#include "scenes/Scenes.h"

namespace {

void BM_TypingFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string templ = "/dev/shm/wordspine-bench-XXXXXX";
  std::string dir = mkdtemp(templ.data());
  {
    engine::NullPlatform platform(dir);
    engine::Engine engine(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, 1});
    engine.logger().SetSink([](const std::string&) {});
    RegisterWordspineScenes(engine, SceneOptions{});
    engine.LoadScene(2);
    HeadlessDriver driver(engine);
    sdlfront::SoftwareFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!frame.ok()) {
      state.SkipWithError("no software renderer");
      return;
    }
    auto settle = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        engine.Step(HeadlessDriver::kFrame);
        frame.DrawIfChanged(engine);
      }
    };
    settle(90);
    driver.TapTile(0, 0);
    settle(60);
    engine.input().QueueKey({engine::Key::Letter, 'x'});
    settle(30);
    if (std::string(driver.Dump()["rows"][0]["shown"]).front() != 'x') {
      state.SkipWithError("the letter did not land in the row");
      return;
    }
    engine.input().QueueKey({engine::Key::Backspace, 0});
    settle(30);
    for (auto _ : state) {
      engine.input().QueueKey({engine::Key::Letter, 'x'});
      engine.Step(HeadlessDriver::kFrame);
      frame.DrawIfChanged(engine);
      state.PauseTiming();
      settle(30);
      engine.input().QueueKey({engine::Key::Backspace, 0});
      settle(30);
      state.ResumeTiming();
    }
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TypingFrame)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
