/*
 * Drives the game frame by frame through one global instance, which components use for their
 * clock, delayed calls and logging. LoadScene and RequestQuit only record a wish; Step acts on it
 * near its start or end, so a scene is not torn down under the code that asked. Saves made while a
 * frame runs are collected in a storage batch that Step opens and commits.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <stdexcept>

#include "engine/Letterbox.h"
#include "engine/Ui.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(const EngineConfig& config)
    : platform_(config.platform),
      storage_(config.platform.DataFolder()),
      resources_(config.assetsFolder),
      random_(config.seed),
      events_(std::make_unique<EventSystem>()) {
  if (g_engine) throw std::logic_error("only one Engine may run at a time");
  // Set before the recovery below, because Log finds this engine's logger through the global
  // pointer.
  g_engine = this;
  // Zero means there is nothing to report, a positive result counts the saves finished, and a
  // negative one stands for a damaged journal.
  if (int recovered = storage_.RecoverJournal())
    Log(recovered > 0 ? "Finished " + std::to_string(recovered) + " save(s) that a stopped game had begun together"
                      : std::string("A damaged journal of unfinished saves was kept aside"));
  if (int swept = storage_.SweepTemporaries())
    Log("Removed " + std::to_string(swept) + " unfinished save(s) left by a game that was stopped while writing");
}

Engine::~Engine() {
  if (scene_) {
    // The scene ends while the global pointer is still set, so OnDestroy handlers can call
    // Engine::Get().
    scene_->Teardown(false);
    scene_.reset();
  }
  storage_.Settle();
  g_engine = nullptr;
}

Engine& Engine::Get() {
  assert(g_engine && "no Engine is running");
  return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

Preferences& Engine::prefs() {
  if (!prefs_) prefs_ = std::make_unique<Preferences>(storage_);
  return *prefs_;
}

void Engine::RegisterScene(int index, SceneBuilder builder) { builders_[index] = std::move(builder); }

void Engine::LoadScene(int index) { pending_ = index; }

void Engine::ApplySceneChange() {
  int index = pending_;
  // Cleared before the teardown and the build, so that a LoadScene made by an OnDestroy, the
  // builder or an Awake survives as the next frame's request.
  pending_ = -1;
  previousScene_ = scene_ ? scene_->index() : -1;
  if (scene_) {
    scene_->Teardown(false);
    scene_.reset();
  }
  events_->Reset();
  auto it = builders_.find(index);
  if (it == builders_.end()) throw std::runtime_error("no scene registered under index " + std::to_string(index));
  scene_ = std::make_unique<Scene>(index);
  ++sceneLoads_;
  sceneStartedAt_ = time_;
  it->second(*scene_);
#if WORDSPINE_CHECKS
  if (auto missing = scene_->MissingReferences(); !missing.empty()) {
    std::string names;
    for (auto& m : missing) names += (names.empty() ? "" : ", ") + m;
    throw std::logic_error("scene " + std::to_string(index) + " left references unset: " + names);
  }
#endif
}

void Engine::Quit() {
  quit_ = true;
  // RequestQuit brings us here with Step's batch already open; a direct call from outside a frame
  // has to open its own.
  const bool inFrame = storage_.batching();
  if (!inFrame) storage_.BeginBatch();
  if (scene_) {
    scene_->Teardown(true);
    scene_.reset();
  }
  // The game's last saves land before the program may end.
  storage_.CommitBatch();
  storage_.Settle();
  // Step commits once more after this returns, so the batch it opened is replaced with a fresh
  // one.
  if (inFrame) storage_.BeginBatch();
}

float Engine::sceneArrival() const {
  if (frameLooks_.sceneFade <= 0) return 1;
  // With a fade of 0.5 s, 0.125 s after the scene was built gives 0.25; the cap holds it at 1 from
  // then on.
  return static_cast<float>(std::min(1.0, (time_ - sceneStartedAt_) / frameLooks_.sceneFade));
}

void Engine::SetScreenSize(int width, int height) {
  canvasHeight_ = Letterbox::CanvasHeightFor(width, height);
  canvasWidth_ = Letterbox::CanvasWidthFor(width, height);
}

bool Engine::Paint(bool whole) {
  Painter* painter = platform_.painter();
  return painter && Paint(*painter, whole);
}

bool Engine::Paint(Painter& painter, bool whole) {
  if (whole) painter.Forget();
  return frame_.PaintFrame(*this, painter);
}

double Engine::NextDeadline() const {
  if (pending_ >= 0) return time_;
  return scene_ ? scene_->NextDeadline(time_) : std::numeric_limits<double>::infinity();
}

void Engine::Step(float dt) {
  if (quit_) return;
  time_ += dt;
  delta_ = dt;
  ++frames_;
  // What the last frame saved has landed before anything of this one can happen, and all that
  // this frame saves lands together.
  storage_.Settle();
  storage_.BeginBatch();
  if (pending_ >= 0) ApplySceneChange();
  if (scene_) {
    scene_->RunStarts();
    input_.BeginFrame();
    events_->Process();
    scene_->RunUpdates();
    scene_->RunDeferred(time_);
    scene_->FlushDestroyed();
  }
  if (quitRequested_) Quit();
  storage_.CommitBatch();
}

// Component services live here because they need the running engine.
Scene& Component::scene() const { return gameObject_->scene(); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
  // Counts from the frame's clock, which Step has already advanced: a delay of 0.5 asked for at
  // 2.0 falls due at 2.5.
  scene().AddInvoke(*this, name, Engine::Get().preciseTime() + delay, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { scene().CancelInvoke(*this, name); }

void Component::StartCoroutine(Sequence sequence) { scene().AdoptSequence(*this, std::move(sequence)); }

void Wait::await_suspend(Sequence::Handle h) const {
  Engine& e = Engine::Get();
  h.promise().resumeAt = e.preciseTime() + seconds;
  // The rising number records who began waiting first, which the resume time alone cannot tell
  // when several waits start in one frame.
  h.promise().waitOrder = e.NextWaitOrder();
}

Logger::Logger() : sink_([](const std::string& line) { fprintf(stderr, "%s\n", line.c_str()); }) {}

void Log(const std::string& line) {
  if (Engine::Exists()) Engine::Get().logger().Write(line);
  else fprintf(stderr, "%s\n", line.c_str());
}

void DeveloperLog(const std::string& line) {
  if (Engine::Exists()) Engine::Get().logger().WriteDeveloper(line);
}

}  // namespace engine
