// The daily puzzle from the shipped daily bank: the first day (a new chain reading the bank), a day
// in 2030 and one in 2035 from a cold start (a new chain walks every day from the first day of
// 2026), the day after one already built (what the game pays at midnight), and reading the bank
// as the game does at start-up.
#include <benchmark/benchmark.h>

#include "content/DailyChain.h"
#include "content/DailyPuzzle.h"
#include "engine/Calendar.h"

namespace {

const DailyBank& Bank() {
  static const auto bank = [] {
    std::vector<PackProblem> problems;
    return *DailyPuzzle::LoadBank(engine::Resources(WORDSPINE_ASSETS_DIR), problems);
  }();
  return bank;
}

int64_t Day(int year, int month, int day) { return engine::DayNumber({year, month, day}); }

void BM_ColdDay(benchmark::State& state, int year) {
  int64_t day = Day(year, 6, 15);
  for (auto _ : state) {
    DailyChain chain(Bank());
    benchmark::DoNotOptimize(chain.Day(day));
  }
  state.counters["days_walked"] = static_cast<double>(day - DailyPuzzle::kFirstDay + 1);
}

// Through DailyPuzzle::For, as the game asks: the cache's check of the bank, one day built, its
// puzzle made.
void BM_NextDay(benchmark::State& state) {
  int64_t day = Day(2030, 6, 15);
  DailyPuzzle::For(Bank(), day);
  for (auto _ : state) benchmark::DoNotOptimize(DailyPuzzle::For(Bank(), ++day));
}

void BM_LoadBank(benchmark::State& state) {
  engine::Resources resources(WORDSPINE_ASSETS_DIR);
  for (auto _ : state) {
    std::vector<PackProblem> problems;
    benchmark::DoNotOptimize(DailyPuzzle::LoadBank(resources, problems));
  }
}

void BM_FirstDay(benchmark::State& state) {
  for (auto _ : state) {
    DailyChain chain(Bank());
    benchmark::DoNotOptimize(chain.Day(DailyPuzzle::kFirstDay));
  }
}

BENCHMARK(BM_FirstDay)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColdDay, 2030, 2030)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColdDay, 2035, 2035)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadBank)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
