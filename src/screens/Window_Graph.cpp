/*
 * Builds a seeded path of map nodes and joining segments, then marks the player's progress on it.
 * Building fills two lists in path order, in which segment i joins node i to node i + 1. The later
 * marking step indexes both lists, so it has to run after the build. Scrolling works in fractions
 * of the node count, both for the jump to the current node and for the buttons.
 */
#include "screens/Window_Graph.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/StoredPreferences.h"
#include "feedback/AuidoManager.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "screens/SagaDisplay.h"

void Window_Graph::Start() {
  ShowGraph();
  Invoke("UpdateLevelProgression", kProgressionDelay, [this] { UpdateLevelProgression(); });
}

void Window_Graph::ShowGraph() {
  engine::Random rng(seed);
  float width = graphContainer->rectSize().x;
  engine::Vector2 previous;
  for (int i = 0; i < kNodeCount; ++i) {
    // Each node takes two draws, sideways first and then upwards, so adding or reordering a draw
    // moves the later nodes. With Ysize 50, node 2 sits at height 150 plus r2.
    float r1 = rng.Range(random.x, random.y);
    float r2 = rng.Range(random.x, random.y);
    engine::Vector2 position{width * 0.5f + r1, Ysize + Ysize * static_cast<float>(i) + r2};
    CreateCircle(position, i);
    if (i > 0) CreateDotConnection(previous, position);
    previous = position;
  }
}

engine::GameObject& Window_Graph::CreateCircle(engine::Vector2 anchoredPosition, int index) {
  SagaDisplay& node = circleSprite(scene(), &graphContainer->gameObject());
  auto* rt = node.gameObject().GetComponent<engine::RectTransform>();
  rt->anchoredPosition = anchoredPosition;
  rt->sizeDelta = {circleSize, circleSize};
  // Anchored to the container's lower left corner, the origin that ShowGraph's positions and the
  // segments share.
  rt->anchorMin = rt->anchorMax = {0, 0};
  node.SetUp(index);
  levels.push_back(&node);
  return node.gameObject();
}

void Window_Graph::CreateDotConnection(engine::Vector2 a, engine::Vector2 b) {
  engine::RectTransform& rt = line(scene(), &graphContainer->gameObject());
  engine::Vector2 d = b - a;
  float distance = std::sqrt(d.x * d.x + d.y * d.y);
  engine::Vector2 dir = distance > 0.00001f ? d * (1 / distance) : engine::Vector2{};
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.sizeDelta = {distance, lineSize};
  // The segment is as wide as the gap and placed at its midpoint: from (0, 0) to (30, 40) it is 50
  // wide at (15, 20), turned about 53 degrees.
  rt.anchoredPosition = a + dir * (distance * 0.5f);
  rt.gameObject().localRotationZ = GetAngleFromVectorFloat({dir.x, dir.y, 0});
  rt.gameObject().SetAsFirstSibling();
  lines.push_back(&rt.gameObject());
}

float Window_Graph::GetAngleFromVectorFloat(engine::Vector3 dir) {
  float length = dir.Magnitude();
  dir = length > 0.00001f ? dir / length : engine::Vector3{};
  // atan2 gives -180 to 180 degrees once converted; straight down comes out as -90 and is returned
  // as 270.
  float angle = std::atan2(dir.y, dir.x) * 57.29578f;
  return angle < 0 ? angle + 360 : angle;
}

void Window_Graph::UpdateLevelProgression() {
  int level = GameManager::Instance()->LevelIndex();
  // Past the last node every node counts as passed and the last one is the current.
  int passed = std::min(level, static_cast<int>(levels.size()));
  for (int i = 0; i < passed; ++i) {
    levels[i]->Unlock();
    // The segment leading to the current node stays unmarked: at level 3, nodes 0 to 2 unlock but
    // only segments 0 and 1 show their overlay.
    if (i != level - 1 && i < static_cast<int>(lines.size())) lines[i]->GetChild(0)->SetActive(true);
  }
  int current = std::clamp(level, 0, static_cast<int>(levels.size()) - 1);
  const int shown = StoredPreferences::GetInt(pref::MapLevel);
  // Stored before the animation runs, so a newly reached level is shown unlocking once, even if
  // the player leaves early.
  StoredPreferences::SetInt(pref::MapLevel, level);
  // Past the last node the clamp makes current differ from level, so no unlocking is played there.
  if (level > shown && current == level) {
    SagaDisplay* reached = levels[current];
    reached->Lock();
    Invoke("UnlockInView", kUnlockDelay, [this, reached] { UnlockInView(*reached); });
  } else {
    levels[current]->Select();
  }
  // Over its neighbours, so that nothing covers its Play.
  levels[current]->gameObject().SetAsLastSibling();
  engine::tween::VerticalNormalizedPosition(*rec, static_cast<float>(current) / kNodeCount, kJumpTime)
      .SetEase(engine::Ease::InOutElastic);
}

void Window_Graph::UnlockInView(SagaDisplay& node) {
  // Opened while it springs, the current node (its Play, its breath) once it has settled.
  node.Unlock();
  engine::GameObject* obj = &node.gameObject();
  SagaDisplay* shown = &node;
  obj->localScale = {kUnlockPopStart, kUnlockPopStart, 1};
  // OutBack overshoots full size before settling, hence the exact scale set on completion.
  engine::tween::Value(*obj, kUnlockPopStart, 1, kUnlockPopTime, [obj](float s) { obj->localScale = {s, s, 1}; })
      .SetEase(engine::Ease::OutBack)
      .OnComplete([obj, shown] {
        obj->localScale = engine::Vector3::One();
        shown->Select();
      });
  AuidoManager::Instance()->OnGiftOpened();
}

void Window_Graph::ScrollBy(float delta) {
  engine::tween::VerticalNormalizedPosition(*rec, rec->verticalNormalizedPosition() + delta, kScrollTime)
      .SetEase(engine::Ease::InOutElastic);
}

// The cast keeps the division from being an integer one, which would give 0; four of twenty nodes
// is a step of 0.2.
void Window_Graph::ScrollDown() { ScrollBy(-static_cast<float>(kScrollNodes) / kNodeCount); }
void Window_Graph::ScrollUp() { ScrollBy(static_cast<float>(kScrollNodes) / kNodeCount); }
