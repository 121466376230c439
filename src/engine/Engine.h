// The engine: clock, scenes, input and the platform services, one instance per running game.
// Front ends (desktop, web, headless driver, tests) construct it with their Platform (which it
// borrows: the platform outlives it) and an assets folder, register the scene builders, and call
// Step once per frame with the real (or a fixed) delta. Game code reaches it through
// Engine::Get(); there is exactly one live Engine at a time.
//
// THE FRAME. One thread. Step(dt) runs, in this order:
//   0. Wait until the saves of the previous frame have landed (Storage::Settle), then open this
//      frame's batch: what it writes is staged and lands together at its end (step 5).
//   1. Advance the clock by dt, then apply the scene change requested in the previous frame, if any
//      (every component of the old scene gets OnDestroy, then the new scene is built and awakes).
//   2. Start every component that has not started yet, in creation order.
//   3. Read input; the UI event system dispatches pointer enter, exit and click.
//   4. Update every active component, in creation order.
//   5. Deferred work that is due: delayed calls whose time has come (earliest first), then
//      sequences whose wait has elapsed (in the order they started waiting), then tweens (advance
//      every tween, then run the completions of those that ended). Then objects destroyed this
//      frame are removed, and the frame's batch of saves is committed.
//   6. Draw, after Step returns: a FrameBuilder turns the scene into the frame's DrawList and
//      the front end's Painter paints it.
// A time counts as reached when it lies within a microsecond of the clock, so that fixed 1/60 s
// steps land on the frames a person would expect (0.5 s is frame 30).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Analytics.h"
#include "engine/Audio.h"
#include "engine/FrameBuilder.h"
#include "engine/FrameLooks.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Storage.h"

namespace engine {

class EventSystem;

struct EngineConfig {
  Platform& platform;  // saves go to its DataFolder()
  std::string assetsFolder;
  uint64_t seed = 1;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  static constexpr double kTimeEpsilon = 1e-6;

  explicit Engine(const EngineConfig& config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine& Get();
  static bool Exists();

  // Clock.
  float time() const { return static_cast<float>(time_); }
  double preciseTime() const { return time_; }
  float deltaTime() const { return delta_; }
  long frameCount() const { return frames_; }
  int targetFrameRate = -1;

  // Scenes.
  void RegisterScene(int index, SceneBuilder builder);
  bool HasScene(int index) const { return builders_.count(index) != 0; }
  // A request: it takes effect at the start of the next frame.
  void LoadScene(int index);
  int pendingScene() const { return pending_; }
  // The game time of the next frame that has work to do (see Scene::NextDeadline): now while a
  // scene change waits or anything moves, infinity when only input can change the picture.
  double NextDeadline() const;
  Scene* scene() const { return scene_.get(); }
  // The index of the scene before the current one; -1 for the first.
  int previousScene() const { return previousScene_; }
  // How many scenes have been built so far: a reload of the same index counts too.
  long sceneLoads() const { return sceneLoads_; }
  // How far the current scene's fade-in has come, 0 .. 1 (1 when there is none; FrameLooks).
  float sceneArrival() const;
  // Ends the game as an application quit does: OnApplicationQuit, then the scene ends.
  void Quit();
  // Quit from inside the frame (a button's click): takes effect at the end of this Step.
  void RequestQuit() { quitRequested_ = true; }
  bool quitting() const { return quit_; }

  void Step(float dt);

  // The screen the game is shown on, in pixels (or points): the canvas takes its shape. Front ends
  // say it at the start and whenever it changes; tests and tools leave the design's 1080 x 1920.
  void SetScreenSize(int width, int height);
  float canvasHeight() const { return canvasHeight_; }
  float canvasWidth() const { return canvasWidth_; }

  Input& input() { return input_; }
  // Read on first use, so that a program that never asks (an authoring tool) never touches it.
  Preferences& prefs();
  Storage& storage() { return storage_; }
  Resources& resources() { return resources_; }
  Random& random() { return random_; }
  Logger& logger() { return logger_; }
  Platform& platform() { return platform_; }
  AudioOut& audio() { return platform_.audio(); }
  Analytics& analytics() { return platform_.analytics(); }
  // How the frame builder draws states the scene only describes; see FrameLooks.h.
  const FrameLooks& frameLooks() const { return frameLooks_; }
  void SetFrameLooks(const FrameLooks& looks) { frameLooks_ = looks; }
  // Step 6: builds the frame and hands it to the platform's painter (nothing happens without one).
  // `whole` paints everything, as for an exposed window; returns whether the output changed.
  bool Paint(bool whole = false);
  // The same into another painter (an offscreen frame's): the one way a frame is built and painted.
  bool Paint(Painter& painter, bool whole);
  EventSystem& eventSystem() { return *events_; }
  long NextWaitOrder() { return ++waitOrder_; }

 private:
  void ApplySceneChange();

  double time_ = 0;
  float delta_ = 0;
  long frames_ = 0;
  long waitOrder_ = 0;
  int pending_ = -1;
  long sceneLoads_ = 0;
  int previousScene_ = -1;
  double sceneStartedAt_ = 0;
  bool quit_ = false, quitRequested_ = false;
  std::map<int, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  Platform& platform_;
  Logger logger_;
  Storage storage_;
  std::unique_ptr<Preferences> prefs_;
  Resources resources_;
  Random random_;
  Input input_;
  std::unique_ptr<EventSystem> events_;
  FrameLooks frameLooks_;
  float canvasHeight_ = 1920, canvasWidth_ = 1080;
  FrameBuilder frame_;
};

}  // namespace engine
