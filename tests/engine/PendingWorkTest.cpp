// Scene::HasPendingWork: front ends sleep when it is false, so it must stay true exactly as long
// as some deferred work can still change the scene.
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

struct Starter : Component {
  std::function<void(Starter&)> onStart;
  void Start() override { onStart(*this); }
};

Sequence WaitThenEnd(float seconds) { co_await Wait{seconds}; }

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
  };
  const Case cases[] = {
      {"delayed call", [](Starter& s) { s.Invoke("Later", 0.5f, [] {}); }},
      {"sequence", [](Starter& s) { s.StartCoroutine(WaitThenEnd(0.5f)); }},
      {"tween", [](Starter& s) { tween::Scale(s.gameObject(), {2, 2, 2}, 0.5f); }},
      {"delayed destruction", [](Starter& s) { s.scene().Destroy(s.gameObject(), 0.5f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Relaunch();
    Scene& scene = Load(c.start);
    EXPECT_TRUE(scene.HasPendingWork());
    RunFor(0.45);
    EXPECT_TRUE(scene.HasPendingWork());
    RunFor(0.1);
    EXPECT_FALSE(engine().scene()->HasPendingWork());
  }
}

TEST_F(PendingWorkTest, AQuietSceneHasNoPendingWork) {
  Scene& scene = Load([](Starter&) {});
  EXPECT_FALSE(scene.HasPendingWork());
  Frames(3);
  EXPECT_FALSE(scene.HasPendingWork());
}

}  // namespace
