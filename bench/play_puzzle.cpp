// Update cost per frame while a whole shipped puzzle is played headless: taps, key presses,
// judging, letter jumps, saves and the ending, with everything the engine does per frame.
// The data folder is on /dev/shm so that the disk's flush latency does not hide the game's cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "driver/HeadlessDriver.h"
#include "scenes/Scenes.h"

namespace {

std::string TempDir() {
  std::string templ = "/dev/shm/wordspine-bench-XXXXXX";
  return mkdtemp(templ.data());
}

// The commands that solve puzzle 1, found by playing it once.
std::string RecordSolution(const std::string& dir) {
  engine::NullPlatform platform(dir);
  engine::Engine engine(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, 7});
  engine.logger().SetSink([](const std::string&) {});
  RegisterWordspineScenes(engine, SceneOptions{});
  engine.LoadScene(2);
  HeadlessDriver driver(engine);
  driver.Frames(1);
  return driver.SolvePuzzle();
}

void BM_PlayWholePuzzle(benchmark::State& state) {
  std::string dir = TempDir();
  std::string script = RecordSolution(dir);
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::NullPlatform platform(dir);
    auto engine = std::make_unique<engine::Engine>(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, 7});
    engine->logger().SetSink([](const std::string&) {});
    RegisterWordspineScenes(*engine, SceneOptions{});
    engine->LoadScene(2);
    HeadlessDriver driver(*engine);
    std::istringstream in(script);
    std::ostringstream out, err;
    long before = engine->frameCount();
    state.ResumeTiming();
    driver.Frames(1);
    driver.RunScript(in, out, err);
    state.PauseTiming();
    frames += engine->frameCount() - before;
    bool over = driver.Dump()["gameOver"];
    if (!over) state.SkipWithError("the recorded solution did not finish the puzzle");
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames) / state.iterations();
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayWholePuzzle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
