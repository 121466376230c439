// The puzzle generator against its literal reference: 100 vertical words on Debian's full wamerican
// list (the size of dictionary its goal was set for; the shipped allow list is a quarter of it, and
// the literal algorithm's cost grows with the list), or the shipped ospd list where wamerican is
// missing; each run from a cold start (dictionary loaded and indexed anew). Checks first that both give
// the same CSV and log lines for the same seed, then reports literal time / fast time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <map>

#include "LiteralPuzzleGenerator.h"
#include "content/PuzzleGenerator.h"
#include "engine/Engine.h"
#include "engine/Platform.h"

namespace {

constexpr uint64_t kSeed = 2024;

// 100 words of 4 to 8 letters spread evenly over the list.
std::vector<std::string> VerticalWords() {
  WordGameDict dict;
  std::vector<std::string> fitting;
  for (auto& w : dict.words)
    if (w.size() >= 4 && w.size() <= 8) fitting.push_back(w);
  std::vector<std::string> out;
  for (size_t i = 0; i < 100; ++i) out.push_back(fitting[i * fitting.size() / 100]);
  return out;
}

struct Output {
  std::string csv;
  std::vector<std::string> logs;
};

// Runs one cold SaveLevels with a fresh generator of type G and returns what it wrote and logged.
template <class G>
Output RunOnce(const std::vector<std::string>& words, bool keepLogs) {
  auto& e = engine::Engine::Get();
  Output out;
  e.logger().SetSink([&](const std::string& line) { if (keepLogs) out.logs.push_back(line); });
  e.random().Seed(kSeed);
  if constexpr (std::is_same_v<G, PuzzleGenerator>) {
    auto& obj = e.scene()->CreateObject("generator");
    auto& gen = obj.AddComponent<PuzzleGenerator>([&](PuzzleGenerator& g) { g.verticalWords = words; });
    gen.SaveLevels();
    e.scene()->Destroy(obj);
    e.scene()->FlushDestroyed();
  } else {
    G gen;
    gen.verticalWords = words;
    gen.SaveLevels();
  }
  if (keepLogs) out.csv = e.storage().ReadAll("Assets/Levels/Levels.csv").value_or("");
  return out;
}

std::vector<std::string>& Words() {
  static std::vector<std::string> words = VerticalWords();
  return words;
}

void BM_Literal(benchmark::State& state) {
  for (auto _ : state) RunOnce<LiteralPuzzleGenerator>(Words(), false);
}
void BM_Fast(benchmark::State& state) {
  for (auto _ : state) RunOnce<PuzzleGenerator>(Words(), false);
}
BENCHMARK(BM_Literal)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Fast)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}
  std::map<std::string, double> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (auto& r : runs) times[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

// An assets folder whose "ospd" is the full wamerican list, or the shipped assets without it.
std::string BenchAssets(const std::filesystem::path& folder) {
  std::ifstream full("/usr/share/dict/american-english");
  if (!full) return WORDSPINE_ASSETS_DIR;
  auto dir = folder / "assets";
  std::filesystem::create_directories(dir);
  std::ofstream out(dir / "ospd.txt");
  for (std::string w; std::getline(full, w);)
    if (!w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) out << w << '\n';
  return dir.string();
}

}  // namespace

int main(int argc, char** argv) {
  auto folder = std::filesystem::temp_directory_path() / ("wordspine-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  int code = 0;
  {
    engine::NullPlatform platform(folder.string());
    std::string assets = BenchAssets(folder);
    engine::Engine e({platform, assets, kSeed});
    if (!e.resources().LoadText("ospd")) {
      std::fprintf(stderr, "no ospd word list in %s\n", assets.c_str());
      return 1;
    }
    e.RegisterScene(0, [](engine::Scene&) {});
    e.LoadScene(0);
    e.Step(0);

    Output literal = RunOnce<LiteralPuzzleGenerator>(Words(), true);
    Output fast = RunOnce<PuzzleGenerator>(Words(), true);
    bool same = literal.csv == fast.csv && literal.logs == fast.logs;
    std::printf("dictionary: %s/ospd.txt\n", assets.c_str());
    std::printf("%zu vertical words, %zu log lines, %zu CSV bytes: outputs %s\n", Words().size(),
                literal.logs.size(), literal.csv.size(), same ? "match" : "DIFFER");
    if (!same) code = 1;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.times.count("BM_Literal") && reporter.times.count("BM_Fast"))
      std::printf("speed-up (literal time / fast time, this run): %.1fx\n",
                  reporter.times["BM_Literal"] / reporter.times["BM_Fast"]);
  }
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(folder);
  return code;
}
