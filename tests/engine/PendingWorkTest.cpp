// Engine::NextDeadline: front ends sleep until it when no input comes, so it must be finite exactly
// as long as deferred work can still change the scene, and be the moment that work falls due.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "TestSupport.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

struct Starter : Component {
  std::function<void(Starter&)> onStart;
  void Start() override { onStart(*this); }
};

Sequence WaitThenEnd(float seconds) { co_await Wait{seconds}; }

constexpr double kNever = std::numeric_limits<double>::infinity();

class PendingWorkTest : public EngineTest {
 protected:
  Scene& Load(std::function<void(Starter&)> onStart) {
    engine().RegisterScene(0, [onStart](Scene& s) {
      s.CreateObject("starter").AddComponent<Starter>([&](Starter& st) { st.onStart = onStart; });
    });
    engine().LoadScene(0);
    Frames(1);
    return *engine().scene();
  }
};

TEST_F(PendingWorkTest, EachKindOfDeferredWorkKeepsTheSceneBusyUntilItIsDone) {
  struct Case {
    const char* name;
    std::function<void(Starter&)> start;
    bool moving;  // due every frame, rather than at the end
  };
  const Case cases[] = {
      {"delayed call", [](Starter& s) { s.Invoke("Later", 0.5f, [] {}); }, false},
      {"sequence", [](Starter& s) { s.StartCoroutine(WaitThenEnd(0.5f)); }, false},
      {"tween", [](Starter& s) { tween::Scale(s.gameObject(), {2, 2, 2}, 0.5f); }, true},
      {"delayed destruction", [](Starter& s) { s.scene().Destroy(s.gameObject(), 0.5f); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Relaunch();
    Load(c.start);
    const double started = engine().preciseTime();
    EXPECT_NEAR(engine().NextDeadline(), c.moving ? started : started + 0.5, 1e-6);
    RunFor(0.45);
    EXPECT_NEAR(engine().NextDeadline(), c.moving ? engine().preciseTime() : started + 0.5, 1e-6);
    RunFor(0.1);
    EXPECT_EQ(engine().NextDeadline(), kNever);
  }
}

TEST_F(PendingWorkTest, ASceneChangeIsDueAtOnce) {
  Load([](Starter&) {});
  engine().LoadScene(0);
  EXPECT_EQ(engine().NextDeadline(), engine().preciseTime());
}

TEST_F(PendingWorkTest, AQuietSceneHasNoDeadline) {
  Load([](Starter&) {});
  EXPECT_EQ(engine().NextDeadline(), kNever);
  Frames(3);
  EXPECT_EQ(engine().NextDeadline(), kNever);
}

}  // namespace
