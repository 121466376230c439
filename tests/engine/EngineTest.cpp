/*
 * Checks the engine core without drawing: deferred work, scene changes, easing, callback lists,
 * random numbers, preferences, file storage, pointer input and geometry. The scene tests register
 * a build function, ask for it with LoadScene and then step frames, since the scene is not built
 * before the next frame. Components such as Probe note when their work ran, and the tests compare
 * the notes with frame numbers worked out by hand. The preference tests write or delete prefs.json
 * under dataDir and Relaunch, so that values come back from disk and not from memory.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "TestSupport.h"
#include "engine/CallbackList.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// Records the frame on which each kind of deferred work fires.
struct Probe : Component {
  // Start reads these, so a test has to set them in the AddComponent initialiser.
  float invokeDelay = 0.5f, waitDelay = 0.1f, tweenDuration = 0.2f;
  // Stays -1 until the work fires, so work that never ran cannot pass for an early frame.
  long invokeFrame = -1, sequenceFrame = -1, tweenFrame = -1;
  std::vector<std::string> order;
  void Start() override {
    Invoke("Late", invokeDelay, [this] { invokeFrame = Engine::Get().frameCount(); order.push_back("invoke"); });
    // The body runs up to its first co_await inside this call, so "first step" is noted before
    // Start returns.
    StartCoroutine(Waiter());
    tween::Scale(gameObject(), {2, 2, 2}, tweenDuration).OnComplete([this] {
      tweenFrame = Engine::Get().frameCount();
      order.push_back("tween");
    });
  }
  Sequence Waiter() {
    order.push_back("first step");
    co_await Wait{waitDelay};
    sequenceFrame = Engine::Get().frameCount();
    order.push_back("sequence");
  }
};

class FrameOrderTest : public EngineTest {
 protected:
  // Owned by the scene, and null until the frame that builds it.
  Probe* probe = nullptr;
  void Load(float invoke, float wait, float tweenTime) {
    // The numbers are captured by value because the build function runs at the next frame, after
    // Load has returned.
    engine().RegisterScene(0, [=, this](Scene& s) {
      probe = &s.CreateObject("probe").AddComponent<Probe>([=](Probe& p) {
        p.invokeDelay = invoke;
        p.waitDelay = wait;
        p.tweenDuration = tweenTime;
      });
    });
    engine().LoadScene(0);
  }
};

TEST_F(FrameOrderTest, FixedStepFiresOnTheFramesTheOrderSays) {
  Load(0.5f, 0.1f, 0.2f);
  Frames(40);
  // Started in frame 1 at t = 1/60; the sequence's first step ran inside the start.
  EXPECT_EQ(probe->order.front(), "first step");
  EXPECT_EQ(probe->sequenceFrame, 7);  // 1/60 + 0.1 = 7/60
  EXPECT_EQ(probe->tweenFrame, 13);    // 1/60 + 0.2 = 13/60
  EXPECT_EQ(probe->invokeFrame, 31);   // 1/60 + 0.5 = 31/60
  EXPECT_EQ(probe->gameObject().localScale, (Vector3{2, 2, 2}));
}

TEST_F(FrameOrderTest, UnevenStepFiresOnTheFirstFrameThatReachesEachTime) {
  Load(0.5f, 0.1f, 0.2f);
  // Frames at t = 0.03, 0.08, 0.13, ... (0.03 then steps of 0.05).
  engine().Step(0.03f);
  // Sixteen frames end at t = 0.03 + 15 x 0.05 = 0.78. The last deadline, 0.03 + 0.5 = 0.53, is
  // met on frame 11: 0.03 + 10 x 0.05.
  for (int i = 0; i < 15; ++i) engine().Step(0.05f);
  // Deadlines count from the start frame at 0.03; a frame whose time reaches one runs it.
  EXPECT_EQ(probe->sequenceFrame, 3);  // 0.13
  EXPECT_EQ(probe->tweenFrame, 5);     // 0.23
  EXPECT_EQ(probe->invokeFrame, 11);   // 0.53
}

TEST_F(FrameOrderTest, WorkDueInOneFrameRunsInvokesThenSequencesThenTweens) {
  // Equal delays from a start at 1/60 are due together at 7/60, so the order list shows which kind
  // goes first.
  Load(0.1f, 0.1f, 0.1f);
  Frames(10);
  ASSERT_EQ(probe->invokeFrame, 7);
  EXPECT_EQ(probe->sequenceFrame, 7);
  EXPECT_EQ(probe->tweenFrame, 7);
  EXPECT_EQ(probe->order, (std::vector<std::string>{"first step", "invoke", "sequence", "tween"}));
}

// The initialiser has to set the events pointer, because Awake already writes through it. The list
// belongs to the test and can be read after the component is gone.
struct Lifecycle : Component {
  std::vector<std::string>* events = nullptr;
  void Awake() override { events->push_back("awake"); }
  void Start() override { events->push_back("start"); }
  // Stops at four entries, so later frames leave the list alone until destroy is added as the
  // fifth.
  void Update() override { if (events->size() < 4) events->push_back("update"); }
  void OnDestroy() override { events->push_back("destroy"); }
};

TEST_F(EngineTest, SceneChangeTakesEffectAtTheNextFrameAndEndsEveryComponent) {
  std::vector<std::string> events;
  engine().RegisterScene(0, [&](Scene& s) {
    s.CreateObject("a").AddComponent<Lifecycle>([&](Lifecycle& l) { l.events = &events; });
  });
  engine().RegisterScene(1, [](Scene& s) { s.CreateObject("b"); });
  engine().LoadScene(0);
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"awake", "start", "update", "update"}));
  engine().LoadScene(1);
  EXPECT_EQ(engine().scene()->index(), 0);  // the request waits for the frame to end
  Frames(1);
  EXPECT_EQ(engine().scene()->index(), 1);
  EXPECT_EQ(events.back(), "destroy");
}

TEST_F(EngineTest, EverySceneBuiltCountsAsALoadTheSameIndexAgainToo) {
  engine().RegisterScene(0, [](Scene& s) { s.CreateObject("a"); });
  EXPECT_EQ(engine().sceneLoads(), 0);
  engine().LoadScene(0);
  EXPECT_EQ(engine().sceneLoads(), 0);  // counted when built, at the next frame
  Frames(1);
  EXPECT_EQ(engine().sceneLoads(), 1);
  engine().LoadScene(0);
  Frames(1);
  EXPECT_EQ(engine().sceneLoads(), 2);
}

struct Canceller : Component {
  int fired = 0;
  void Start() override {
    Invoke("Hide", 1.0f, [this] { ++fired; });
    // Runs at 0.5 s, while the 1.0 s call of the same name still waits: it drops that one and
    // books a new one for about 1.5 s. The cancel has to come first, or it would drop the new call
    // too.
    Invoke("Hide", 0.5f, [this] { CancelInvoke("Hide"); Invoke("Hide", 1.0f, [this] { fired += 10; }); });
  }
};

TEST_F(EngineTest, CancelInvokeDropsEveryPendingCallOfThatName) {
  Canceller* c = nullptr;
  engine().RegisterScene(0, [&](Scene& s) { c = &s.CreateObject("c").AddComponent<Canceller>(); });
  engine().LoadScene(0);
  RunFor(2.0);
  // Had the cancelled call run as well, the sum would be 11.
  EXPECT_EQ(c->fired, 10);
}

TEST_F(EngineTest, DestroyingAnObjectDropsItsDeferredWorkAndEmptiesHandles) {
  Probe* p = nullptr;
  engine().RegisterScene(0, [&](Scene& s) { p = &s.CreateObject("p").AddComponent<Probe>(); });
  engine().LoadScene(0);
  Frames(2);
  Handle<Probe> handle(p);
  // After two frames t is about 0.033, so the object goes at about 0.083, before the sequence is
  // due at 0.117 and the tween at 0.217.
  engine().scene()->Destroy(p->gameObject(), 0.05f);
  EXPECT_TRUE(handle);
  RunFor(1.0);
  // p points at a destroyed component by now, so the handle is asked instead.
  EXPECT_FALSE(handle);
  EXPECT_EQ(engine().scene()->pendingSequences(), 0u);
  EXPECT_EQ(engine().scene()->pendingTweens(), 0u);
}

TEST(Easing, EndsAndShape) {
  for (Ease e : {Ease::OutQuad, Ease::InOutElastic, Ease::Linear, Ease::OutBack}) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6);
    EXPECT_FLOAT_EQ(Evaluate(e, 1), 1);
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.05f);  // past the end before it settles
  // 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.5f), 0.5f, 1e-5);
}

TEST(CallbackListTest, RunsInSubscriptionOrderAndSurvivesChangesWhileInvoking) {
  CallbackList<int> list;
  std::vector<int> seen;
  list.Invoke(1);  // empty: nothing happens
  CallbackList<int>::Id late = 0;
  // Adds a further callback each time it runs; late keeps the id of the newest.
  list.Add([&](int v) { seen.push_back(v * 10); late = list.Add([&](int v2) { seen.push_back(v2 * 100); }); });
  auto second = list.Add([&](int v) { seen.push_back(v * 20); });
  list.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{10, 20}));  // the snapshot did not see the late add
  list.Remove(second);
  list.Remove(late);
  seen.clear();
  // Just the first callback is left: it notes 2 x 10 = 20 and adds another, which brings the count
  // to 2.
  list.Invoke(2);
  EXPECT_EQ(seen.front(), 20);
  EXPECT_EQ(list.Count(), 2u);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int v = a.Range(7);
    EXPECT_EQ(v, b.Range(7));
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
    float f = a.Range(10.0f, 50.0f);
    // The result is dropped; the draw keeps b in step with a.
    b.Range(10.0f, 50.0f);
    EXPECT_GE(f, 10.0f);
    EXPECT_LE(f, 50.0f);
  }
  EXPECT_EQ(a.Range(0), 0);
}

TEST_F(EngineTest, PreferencesPersistEveryWriteAndSurviveADamagedFile) {
  engine().prefs().SetInt("Coin", 7);
  engine().prefs().SetFloat("GiftProgress", 0.2f);
  Relaunch();
  EXPECT_EQ(engine().prefs().GetInt("Coin", 5), 7);
  EXPECT_FLOAT_EQ(engine().prefs().GetFloat("GiftProgress", 0), 0.2f);
  EXPECT_EQ(engine().prefs().GetInt("GiftProgress", 3), 3);  // wrong type reads the default

  // JSON cut off in the middle. The temporary stream closes at the end of the statement, so the
  // text is on disk before Relaunch.
  std::ofstream(dataDir + "/prefs.json") << "{\"Coin\": 7, tor";
  Relaunch();
  EXPECT_EQ(engine().prefs().GetInt("Coin", 5), 5);
  EXPECT_TRUE(std::filesystem::exists(dataDir + "/prefs.json.damaged"));
}

TEST_F(EngineTest, APreferenceOfTheWrongTypeCostsOnlyItsOwnKey) {
  // Valid JSON with two values of the wrong type. Sound holds 0 and is asked for with default 1,
  // so reading 0 proves the stored value was used.
  std::ofstream(dataDir + "/prefs.json") << R"({"Coin":"oops","Sound":0,"GiftProgress":0.4,"Haptic":[1]})";
  Relaunch();
  EXPECT_EQ(engine().prefs().GetInt("Coin", 5), 5);
  EXPECT_EQ(engine().prefs().GetInt("Haptic", 1), 1);
  EXPECT_EQ(engine().prefs().GetInt("Sound", 1), 0);
  EXPECT_FLOAT_EQ(engine().prefs().GetFloat("GiftProgress", 0), 0.4f);
  EXPECT_FALSE(std::filesystem::exists(dataDir + "/prefs.json.damaged"));
}

TEST_F(EngineTest, WritingTheValueAPreferenceAlreadyHoldsLeavesTheFileAlone) {
  engine().prefs().SetInt("Coin", 7);
  engine().prefs().SetFloat("GiftProgress", 0.2f);
  std::string file = dataDir + "/prefs.json";
  // With the file gone, a write shows itself by bringing the file back.
  std::filesystem::remove(file);
  engine().prefs().SetInt("Coin", 7);
  engine().prefs().SetFloat("GiftProgress", 0.2f);
  EXPECT_FALSE(std::filesystem::exists(file));
  engine().prefs().SetFloat("Coin", 7);  // another type is another value
  EXPECT_TRUE(std::filesystem::exists(file));
  Relaunch();
  EXPECT_FLOAT_EQ(engine().prefs().GetFloat("Coin", 0), 7);
  // The write for Coin put the whole store back on disk, GiftProgress included.
  EXPECT_FLOAT_EQ(engine().prefs().GetFloat("GiftProgress", 0), 0.2f);
}

TEST_F(EngineTest, NumbersTheStoreCannotHoldReadAsDefaultsAndNeverPoisonTheFile) {
  // 1e99 is beyond a float, 18446744073709551615 is 2^64 - 1, and 2147483648 is 2^31, one more
  // than a 32-bit int holds. -5 and 0 fit and have to come through.
  std::ofstream(dataDir + "/prefs.json") << R"({"GiftProgress":1e99,"Coin":18446744073709551615,)"
                                            R"("PuzzleIndex":2147483648,"LevelIndex":-5,"Sound":0})";
  Relaunch();
  Preferences& prefs = engine().prefs();
  EXPECT_FLOAT_EQ(prefs.GetFloat("GiftProgress", 0.5f), 0.5f);
  EXPECT_EQ(prefs.GetInt("Coin", 5), 5);
  EXPECT_EQ(prefs.GetInt("PuzzleIndex", 0), 0);
  EXPECT_EQ(prefs.GetInt("LevelIndex", 0), -5);
  // JSON has no number for infinity, so this write must not spoil the file for the other keys.
  prefs.SetFloat("Probe", std::numeric_limits<float>::infinity());
  prefs.SetInt("Coin", 7);
  Relaunch();
  EXPECT_EQ(engine().prefs().GetInt("Coin", 5), 7);  // the rest of the file is still read
  EXPECT_EQ(engine().prefs().GetInt("Sound", 1), 0);
  EXPECT_FALSE(std::filesystem::exists(dataDir + "/prefs.json.damaged"));
}

TEST_F(EngineTest, AtomicWriteReplacesWholeFilesAndLeavesNoTemporaries) {
  Storage& s = engine().storage();
  std::string path = dataDir + "/sub/file.txt";
  ASSERT_TRUE(s.WriteAllAtomic(path, "first"));
  ASSERT_TRUE(s.WriteAllAtomic(path, "second"));
  EXPECT_EQ(*s.ReadAll(path), "second");
  int files = 0;
  // A temporary left behind by either write would count as a second file.
  for (auto& e : std::filesystem::directory_iterator(dataDir + "/sub")) { (void)e; ++files; }
  EXPECT_EQ(files, 1);
  EXPECT_FALSE(s.ReadAll(dataDir + "/missing").has_value());
}

// A tap and then a mouse moved elsewhere, all queued in one frame (a page waking from sleep gets
// them together): the press and the release each keep their own frame and point, so the tap
// still clicks what it touched.
TEST_F(EngineTest, InputSpreadsAPressAndReleaseOfOneFrameOverTwoAndDropsStrayReleases) {
  Input& in = engine().input();
  in.QueuePointerUp({5, 5});  // no press before it
  in.BeginFrame();
  EXPECT_FALSE(in.GetMouseButtonUp(0));
  in.QueuePointerDown({10, 20});
  in.QueuePointerMove({12, 20});
  in.QueuePointerUp({10, 20});
  in.QueuePointerMove({300, 400});
  // Stops at the press and leaves the three later events queued, so the position is still 10, 20.
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_EQ(in.mousePosition(), (Vector2{10, 20}));
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  // Takes the move to 12, 20 and then the release, whose own point 10, 20 is the one that stays.
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_EQ(in.mousePosition(), (Vector2{10, 20}));
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_EQ(in.mousePosition(), (Vector2{300, 400}));
}

TEST(PlaneTest, RayMeetsPlaneInFrontOnly) {
  Plane plane({0, 0, 1}, {0, 0, 0});
  float enter = 0;
  // From z = -5 along the unit direction to z = 0 is a distance of 5. The ray comes from behind
  // the normal and still counts as a hit.
  EXPECT_TRUE(plane.Raycast({{1, 2, -5}, {0, 0, 1}}, enter));
  EXPECT_FLOAT_EQ(enter, 5);
  EXPECT_FALSE(plane.Raycast({{1, 2, -5}, {1, 0, 0}}, enter));  // edge-on
}

TEST(BoundsTest, EncapsulateGrowsToIncludePoints) {
  Bounds b{{0, 0, -10}, {0, 0, 0}};
  b.Encapsulate(Vector3{5, 10, 0});
  // Lies within the y and z spans reached so far, so it moves min x from 0 to -3 and nothing else.
  b.Encapsulate(Vector3{-3, 0, 0});
  EXPECT_EQ(b.min(), (Vector3{-3, 0, -10}));
  EXPECT_EQ(b.max(), (Vector3{5, 10, 0}));
}

}  // namespace
