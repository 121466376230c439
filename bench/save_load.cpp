// Save and load of a full progress file through a live Engine: 100 puzzles of the shipped pack,
// every one played through (5 to 8 rows each, every row with all its revealed indexes), written
// and read by SavingManager as the game does when a scene ends and begins. Each is run with the
// data folder on /dev/shm (the cost of the game's own work) and on the real disk (with the
// flushes that make the atomic replace durable); WORDSPINE_BENCH_DISK_DIR overrides the disk
// folder (default /var/tmp). One preference write, which the game makes during play, is measured
// the same two ways. RowSave is what a solved row costs the main thread in its frame as the game
// saves it: the progress file, the coins and the statistics staged, then committed together (with
// the journal), handed to the writer thread as on the desktop, or written in the frame ("inline").
// The wait for the previous frame's batch is not timed: a frame's writes land long before the next
// frame starts.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/vfs.h>

#include <filesystem>
#include <memory>

#include "content/LevelPack.h"
#include "core/SavingManager.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "engine/Engine.h"

namespace {

constexpr int kPuzzles = 100;
constexpr long kTmpfsMagic = 0x01021994;

std::string DiskFolder() {
  const char* dir = std::getenv("WORDSPINE_BENCH_DISK_DIR");
  return dir && *dir ? dir : "/var/tmp";
}

// An engine over a fresh folder under `parent`, in a scene holding the progress store, whose
// progress is every puzzle of the pack solved.
class Store {
 public:
  explicit Store(const std::string& parent) {
    std::string templ = parent + "/wordspine-bench-XXXXXX";
    folder_ = mkdtemp(templ.data());
    struct statfs fs;
    onTmpfs_ = statfs(folder_.c_str(), &fs) == 0 && static_cast<long>(fs.f_type) == kTmpfsMagic;
    platform_ = std::make_unique<engine::NullPlatform>(folder_);
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{*platform_, WORDSPINE_ASSETS_DIR, 1});
    engine_->logger().SetSink([](const std::string&) {});
    engine_->RegisterScene(0, [](engine::Scene& s) {
      s.CreateObject("SavingManager").AddComponent<SavingManager>([](SavingManager& m) {
        m.saveData = true;
        m._default.levelProggress.assign(kPuzzles, LevelProggress{});
      });
    });
    engine_->LoadScene(0);
    engine_->Step(0);
    store_ = SavingManager::Instance();
    Fill();
  }
  ~Store() {
    engine_.reset();
    std::filesystem::remove_all(folder_);
  }
  SavingManager& store() { return *store_; }
  engine::Engine& engine() { return *engine_; }
  bool onTmpfs() const { return onTmpfs_; }
  size_t fileSize() const { return std::filesystem::file_size(store_->path()); }

 private:
  void Fill() {
    std::vector<PackProblem> problems;
    auto pack = LevelPack::Parse(engine_->resources().LoadText("levels").value_or(""), problems);
    if (!pack || pack->levelContainers.size() < kPuzzles) throw std::runtime_error("the shipped pack has fewer than 100 puzzles");
    auto& levels = store_->data.levelProggress;
    for (int p = 0; p < kPuzzles; ++p) {
      LevelProggress& level = levels.at(p);
      level.level = pack->levelContainers[p].name;
      level.claimed = true;
      // At least five rows: a shorter puzzle borrows the next one's first rows.
      std::vector<CrossWord> rows = *pack->levelContainers[p].crossWords;
      for (size_t i = 0; rows.size() < 5; ++i) rows.push_back((*pack->levelContainers[(p + 1) % kPuzzles].crossWords)[i]);
      for (auto& row : rows) {
        std::vector<int> indexes;
        for (int i = static_cast<int>(row.word.size()) - 1; i >= 0; --i) indexes.push_back(i);
        level.wordData.emplace_back(row.word, indexes, 1.0f);
      }
    }
  }

  std::string folder_;
  bool onTmpfs_ = false;
  std::unique_ptr<engine::NullPlatform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  SavingManager* store_ = nullptr;
};

void Label(benchmark::State& state, const Store& s) {
  state.SetLabel(s.onTmpfs() ? "tmpfs" : "disk");
  state.counters["file_bytes"] = static_cast<double>(s.fileSize());
}

void BM_Save(benchmark::State& state, const std::string& parent) {
  Store s(parent);
  for (auto _ : state) s.store().Save();
  Label(state, s);
}

void BM_Load(benchmark::State& state, const std::string& parent) {
  Store s(parent);
  s.store().Save();
  for (auto _ : state) {
    s.store().data.levelProggress.clear();
    s.store().Load();
  }
  if (s.store().data.levelProggress.size() != kPuzzles) state.SkipWithError("the file did not load back whole");
  Label(state, s);
}

void BM_PreferenceWrite(benchmark::State& state, const std::string& parent) {
  Store s(parent);
  int coins = 0;
  for (auto _ : state) s.engine().prefs().SetInt("Coin", ++coins);
  state.SetLabel(s.onTmpfs() ? "tmpfs" : "disk");
}

void BM_RowSave(benchmark::State& state, const std::string& parent, bool background) {
  Store s(parent);
  engine::Storage& storage = s.engine().storage();
  storage.SetBackgroundWrites(background);
  Statistics* stats = Statistics::Instance();
  int coins = 0;
  for (auto _ : state) {
    state.PauseTiming();
    storage.Settle();
    state.ResumeTiming();
    storage.BeginBatch();
    s.store().data.levelProggress[0].wordData[0].percent = (++coins % 2) ? 1.0f : 0.5f;
    s.store().Changed();
    StoredPreferences::SetInt(pref::Coin, coins);
    stats->RowSolved();
    storage.CommitBatch();
  }
  storage.Settle();
  Label(state, s);
}

BENCHMARK_CAPTURE(BM_RowSave, shm, std::string("/dev/shm"), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RowSave, disk, DiskFolder(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RowSave, disk_inline, DiskFolder(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Save, shm, std::string("/dev/shm"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Save, disk, DiskFolder())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Load, shm, std::string("/dev/shm"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Load, disk, DiskFolder())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PreferenceWrite, shm, std::string("/dev/shm"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PreferenceWrite, disk, DiskFolder())->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
