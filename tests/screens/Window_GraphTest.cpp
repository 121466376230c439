/*
 * Builds a 20-node saga map in scene 1 and checks how Window_Graph lays out the path and then
 * shows the player's progress on it. The work has two stages: loading creates the nodes locked,
 * and half a second later the progression reads the stored level, restyles nodes and segments, and
 * scrolls. Open therefore loads first and stores the level second, and the tests step the clock
 * from the noted start time to look just before or after a change.
 */
#include "screens/Window_Graph.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "core/StoredPreferences.h"
#include "scenes/UiBuilder.h"
#include "screens/SagaDisplay.h"
#include "screens/ScreenTest.h"

using namespace engine;

namespace {

// Looks are compared by address. An image still showing kSetUp after loading would mean that its
// node was never given a state.
const Sprite kSetUp{"set-up", {}}, kUnlocked{"unlocked", {}}, kSelected{"selected", {}}, kLocked{"locked", {}};

// A map with the component's default sizes over a 400 x 600 view of a 400 x 1200 content.
class Window_GraphTest : public ScreenTest {
 protected:
  Window_Graph* graph = nullptr;
  double started = 0;

  // Returns before the progression has run, so the caller sees the locked path and must run the
  // clock past 0.5 s for levelIndex to take effect. Each call builds a new map: pointers to nodes
  // or segments of the previous one must not be used afterwards.
  void Open(int levelIndex) {
    engine().RegisterScene(1, [this](Scene& s) {
      s.CreateObject("SavingManager").AddComponent<SavingManager>([](SavingManager& m) {
        m._default.levelProggress.resize(12);  // fewer records than nodes
      });
      s.CreateObject("GameManager").AddComponent<GameManager>();
      GameObject& canvas = ui::MakeCanvas(s, "Canvas");
      auto& view = ui::Node(canvas, "View", {0, 0}, {200, 300}, {400, 600});
      auto& content = ui::Node(view.gameObject(), "Content", {0, 0}, {0, 0}, {0, 1200});
      content.anchorMin = {0, 0};
      content.anchorMax = {1, 0};
      content.pivot = {0.5f, 0};
      auto& scroll = view.gameObject().AddComponent<ScrollRect>([&](ScrollRect& r) { r.content = &content; });
      graph = &view.gameObject().AddComponent<Window_Graph>([&](Window_Graph& g) {
        g.rec = &scroll;
        g.graphContainer = &content;
        g.circleSprite = [](Scene&, GameObject* parent) -> SagaDisplay& {
          auto& rt = ui::Node(*parent, "Node", {0.5f, 0.5f}, {0, 0}, {10, 10});
          auto& back = ui::AddImage(rt, &kSetUp);
          auto& button = rt.gameObject().AddComponent<Button>();
          auto& text = ui::Label(rt.gameObject(), "Number", "", 20, {});
          GameObject& check = ui::Node(rt.gameObject(), "Check", {0.5f, 0.5f}, {0, 0}, {5, 5}).gameObject();
          return rt.gameObject().AddComponent<SagaDisplay>([&](SagaDisplay& d) {
            d.back = &back;
            d.selected = &kSelected;
            d.unlocked = &kUnlocked;
            d.locked = &kLocked;
            d.selectedCheck = &check;
            d.textDisplay = &text;
            d._button = &button;
          });
        };
        // The first child marks the segment as passed and starts switched off. Passed reads it by
        // position, so no other child may come before it.
        g.line = [](Scene&, GameObject* parent) -> RectTransform& {
          auto& rt = ui::Node(*parent, "Line", {0.5f, 0.5f}, {0, 0}, {1, 1});
          ui::Fill(rt.gameObject(), "Passed").gameObject().SetActive(false);
          return rt;
        };
      });
    });
    Load(1);
    started = now();
    // The GameManager's start has recomputed the level; the progression reads it at 0.5 s.
    StoredPreferences::SetInt(pref::LevelIndex, levelIndex);
    // The map has shown this level before, unless a test says otherwise.
    if (seenBefore) StoredPreferences::SetInt(pref::MapLevel, levelIndex);
  }
  // Must be false before Open when a test stores its own MapLevel; otherwise Open overwrites it
  // with the current level and no unlock plays.
  bool seenBefore = true;
  bool Passed(size_t segment) { return graph->lines[segment]->GetChild(0)->activeSelf(); }
};

TEST_F(Window_GraphTest, BuildsTwentyNodesClimbingRightOfCentreWithSegmentsBehindThem) {
  Open(0);
  ASSERT_EQ(graph->levels.size(), 20u);
  ASSERT_EQ(graph->lines.size(), 19u);
  for (int i = 0; i < 20; ++i) {
    SagaDisplay* node = graph->levels[i];
    auto* rt = node->gameObject().GetComponent<RectTransform>();
    EXPECT_EQ(rt->anchorMin, (Vector2{0, 0}));
    EXPECT_EQ(rt->sizeDelta, (Vector2{50, 50}));
    // 200 is the middle of the content, which stretches to the view's width of 400. Node 0 lies at
    // x 210 to 250 and y 60 to 100, node 1 at y 110 to 150, so a node is at least 10 higher than
    // the one before it.
    EXPECT_GE(rt->anchoredPosition.x, 200 + 10.0f);
    EXPECT_LE(rt->anchoredPosition.x, 200 + 50.0f);
    EXPECT_GE(rt->anchoredPosition.y, 50 * (i + 1) + 10.0f);
    EXPECT_LE(rt->anchoredPosition.y, 50 * (i + 1) + 50.0f);
    EXPECT_EQ(node->textDisplay->text, std::to_string(i + 1));
    EXPECT_EQ(node->_level, i);
    EXPECT_TRUE(node->IsLocked());
    EXPECT_FALSE(node->selectedCheck->activeSelf());
    EXPECT_EQ(node->back->sprite, &kLocked);
  }
  // Segment k joins node k and k + 1, from its midpoint, and is drawn before every node.
  auto& children = graph->graphContainer->gameObject().children();
  for (size_t k = 0; k < 19; ++k) {
    Vector2 a = graph->levels[k]->gameObject().GetComponent<RectTransform>()->anchoredPosition;
    Vector2 b = graph->levels[k + 1]->gameObject().GetComponent<RectTransform>()->anchoredPosition;
    auto* rt = graph->lines[k]->GetComponent<RectTransform>();
    EXPECT_NEAR(rt->sizeDelta.x, std::hypot(b.x - a.x, b.y - a.y), 1e-3);
    EXPECT_EQ(rt->sizeDelta.y, 50);
    EXPECT_NEAR(rt->anchoredPosition.x, (a.x + b.x) / 2, 1e-3);
    EXPECT_NEAR(rt->anchoredPosition.y, (a.y + b.y) / 2, 1e-3);
    // The next node is 10 to 90 units higher, so the direction lies between 0 and 180 degrees,
    // where atan2 agrees with an angle counted from 0 to 360.
    EXPECT_NEAR(graph->lines[k]->localRotationZ, std::atan2(b.y - a.y, b.x - a.x) * 57.29578f, 1e-3);
    EXPECT_EQ(children[k]->name, "Line");
  }
  EXPECT_EQ(children[19]->name, "Node");
}

// At level 3, nodes 0 to 2 are unlocked, node 3 is selected and segments 0 and 1 are passed;
// segment 2, which leads to the current node, is not. The scroll is the selected node over the
// node count, 3 / 20 = 0.15. Negative levels act as 0, and levels past the end settle on node 19,
// at 19 / 20 = 0.95, with all 19 segments passed.
TEST_F(Window_GraphTest, ProgressionMarksPassedLevelsSelectsTheCurrentAndScrollsToIt) {
  struct Case { int levelIndex; int unlocked; int selected; int passedSegments; float scroll; };
  for (auto c : {Case{3, 3, 3, 2, 0.15f}, Case{0, 0, 0, 0, 0}, Case{-2, 0, 0, 0, 0},
                 Case{20, 19, 19, 19, 0.95f}, Case{27, 19, 19, 19, 0.95f}}) {
    Open(c.levelIndex);
    RunUntil(started + 0.5 - 1.0 / 60);
    EXPECT_TRUE(graph->levels[0]->IsLocked()) << c.levelIndex;
    RunUntil(started + 0.5 + 0.1);
    for (int i = 0; i < 20; ++i) {
      SagaDisplay* node = graph->levels[i];
      const Sprite* look = i == c.selected ? &kSelected : i < c.unlocked ? &kUnlocked : &kLocked;
      EXPECT_EQ(node->back->sprite, look) << c.levelIndex << " node " << i;
      EXPECT_EQ(node->IsLocked(), i > c.selected) << c.levelIndex << " node " << i;
      EXPECT_EQ(node->selectedCheck->activeSelf(), i == c.selected) << c.levelIndex << " node " << i;
    }
    for (int k = 0; k < 19; ++k) EXPECT_EQ(Passed(k), k < c.passedSegments) << c.levelIndex << " segment " << k;
    EXPECT_FLOAT_EQ(graph->rec->verticalNormalizedPosition(), c.scroll) << c.levelIndex;
  }
}

// The current node breathes a few times, rests large with nothing to do until its next round
// (an idle menu lets the machine sleep), and breathes again.
TEST_F(Window_GraphTest, TheCurrentNodeBreathesInRoundsWithRestsBetween) {
  Open(2);
  RunUntil(started + 0.6);
  GameObject& back = graph->levels[2]->back->gameObject();
  const double round = SagaDisplay::kPulseHalves * SagaDisplay::kPulseTime;
  // Tells whether the scale swings by more than 0.05 within the window, sampled frame by frame. It
  // moves the clock on to the window's end, so successive windows must go forward in time.
  auto breathes = [&](double from, double to) {
    float low = 1e9f, high = -1e9f;
    for (RunUntil(from); now() < to; Frames(1)) low = std::min(low, back.localScale.x), high = std::max(high, back.localScale.x);
    return high - low > 0.05f;
  };
  EXPECT_TRUE(breathes(started + 0.6, started + 0.5 + round));
  RunUntil(started + 0.6 + round);
  EXPECT_FLOAT_EQ(back.localScale.x, SagaDisplay::kSelectedScale);
  // The rest began about 0.1 s ago, so nearly all of kPulseRest is still to come, and the half
  // second is slack. A node that asked for a frame on each tick would bring the deadline close to
  // now.
  EXPECT_GT(engine().NextDeadline(), engine().preciseTime() + SagaDisplay::kPulseRest - 0.5);
  EXPECT_FALSE(breathes(started + 0.6 + round, started + 0.5 + round + SagaDisplay::kPulseRest - 0.1));
  EXPECT_TRUE(breathes(started + 0.5 + round + SagaDisplay::kPulseRest, started + 0.5 + 2 * round + SagaDisplay::kPulseRest));
}

TEST_F(Window_GraphTest, ThePathIsTheSameOnEveryVisitWhateverTheGamesRandomStreamDid) {
  std::vector<Vector2> first;
  for (int visit = 0; visit < 2; ++visit) {
    // Seeded before Open because the nodes are placed while the scene loads.
    engine().random().Seed(visit == 0 ? 1 : 99);  // the game's own stream differs between visits
    Open(0);
    for (size_t i = 0; i < graph->levels.size(); ++i) {
      Vector2 at = graph->levels[i]->gameObject().GetComponent<RectTransform>()->anchoredPosition;
      if (visit == 0) first.push_back(at);
      else EXPECT_EQ(at, first[i]) << i;
    }
  }
}

// The arctangent of (1, -1) is -45 degrees, given here as 360 - 45 = 315. Length plays no part:
// (0, -1) and (0, -5) both give 270.
TEST(Window_GraphAngleTest, DegreesCountAnticlockwiseFromTheRight) {
  struct Case { Vector3 dir; float angle; };
  for (auto c : {Case{{0, -1, 0}, 270}, Case{{-1, 0, 0}, 180}, Case{{0, 1, 0}, 90}, Case{{1, 0, 0}, 0},
                 Case{{0, 0, 0}, 0}, Case{{0, -5, 0}, 270}, Case{{1, -1, 0}, 315}})
    EXPECT_NEAR(Window_Graph::GetAngleFromVectorFloat(c.dir), c.angle, 1e-4) << c.dir.x << "," << c.dir.y;
}

TEST_F(Window_GraphTest, NodesAtOnePlaceJoinWithAFlatSegmentOfNoLength) {
  Open(0);
  graph->CreateDotConnection({30, 40}, {30, 40});
  auto* rt = graph->lines.back()->GetComponent<RectTransform>();
  EXPECT_EQ(rt->sizeDelta.x, 0);
  EXPECT_EQ(rt->anchoredPosition, (Vector2{30, 40}));
  EXPECT_EQ(graph->lines.back()->localRotationZ, 0);
}

// Four of 20 nodes are 0.2 of the scroll range, so from 0.5 the targets are 0.7 and 0.3.
TEST_F(Window_GraphTest, ScrollButtonsMoveByFourNodesInHalfASecond) {
  Open(0);
  // Lets the progression set its own scroll position at 0.5 s first, or it would disturb the one
  // set below.
  RunUntil(started + 1);
  for (auto [scroll, target] : std::vector<std::pair<void (Window_Graph::*)(), float>>{
           {&Window_Graph::ScrollUp, 0.7f}, {&Window_Graph::ScrollDown, 0.3f}}) {
    graph->rec->SetVerticalNormalizedPosition(0.5f);
    double t = now();
    (graph->*scroll)();
    RunUntil(t + 0.5 - 1.0 / 60);
    EXPECT_NE(graph->rec->verticalNormalizedPosition(), target);
    RunUntil(t + 0.5);
    EXPECT_FLOAT_EQ(graph->rec->verticalNormalizedPosition(), target);
  }
}

}  // namespace

namespace {

// A level reached since the map was last shown is seen locked, then unlocks in view with a spring;
// the next visit shows it plainly as the current one.
TEST_F(Window_GraphTest, ANewlyReachedLevelUnlocksInView) {
  // Stored before Open, with seenBefore off so that it survives: the map last showed level 1 and
  // the player now stands at 2.
  StoredPreferences::SetInt(pref::MapLevel, 1);
  seenBefore = false;
  Open(2);
  RunUntil(started + Window_Graph::kProgressionDelay + 0.05);
  SagaDisplay* reached = graph->levels[2];
  EXPECT_TRUE(reached->IsLocked());
  EXPECT_FALSE(graph->levels[1]->IsLocked());
  // The level is recorded as shown while its node is still locked, ahead of the unlock and not
  // after it.
  EXPECT_EQ(StoredPreferences::GetInt(pref::MapLevel), 2);
  RunUntil(started + Window_Graph::kProgressionDelay + Window_Graph::kUnlockDelay + 0.05);
  EXPECT_FALSE(reached->IsLocked());
  EXPECT_EQ(reached->back->sprite, reached->unlocked);
  float largest = 0;
  // 27 frames of 1/60 s cover 0.45 s. The peak is kept because the overshoot may fall on any of
  // them.
  for (int frame = 0; frame < 27; ++frame) {
    Frames(1);
    largest = std::max(largest, reached->gameObject().localScale.x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_EQ(reached->back->sprite, reached->selected);  // settled: the current node

  seenBefore = true;
  Open(2);
  RunUntil(started + Window_Graph::kProgressionDelay + 0.05);
  EXPECT_FALSE(graph->levels[2]->IsLocked());
}

}  // namespace
