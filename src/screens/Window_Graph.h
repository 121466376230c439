// The saga map: twenty level nodes climbing a scroll view in a zig-zag, joined by line segments
// drawn behind them. At start it builds the map; 0.5 s later it marks the passed levels, selects
// the current one and scrolls to it; two buttons scroll it by four nodes. The menu scene
// configures the scroll view, the container, the two templates and the sizes; the nodes and
// segments it creates belong to the scene. A level reached since the last visit (pref::MapLevel)
// is shown unlocking. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine
class SagaDisplay;

class Window_Graph : public engine::Component {
 public:
  static constexpr int kNodeCount = 20;
  static constexpr float kProgressionDelay = 0.5f, kJumpTime = 0.1f, kScrollTime = 0.5f;
  static constexpr int kScrollNodes = 4;
  // A level reached since the map was last shown unlocks in view: locked for a moment, then it
  // springs open and becomes the current node.
  static constexpr float kUnlockDelay = 0.6f, kUnlockPopTime = 0.45f, kUnlockPopStart = 0.4f;

  engine::ScrollRect* rec = nullptr;
  float circleSize = 50;
  float lineSize = 50;
  float Ysize = 50;
  engine::Template<SagaDisplay> circleSprite;
  // A segment; its first child is the passed-segment overlay, hidden in the template.
  engine::Template<engine::RectTransform> line;
  engine::RectTransform* graphContainer = nullptr;
  engine::Vector2 random{10, 50};
  // Seeds the offsets, so that the path is the same on every visit.
  uint64_t seed = 1;
  std::vector<SagaDisplay*> levels;
  std::vector<engine::GameObject*> lines;

  void ShowGraph();
  engine::GameObject& CreateCircle(engine::Vector2 anchoredPosition, int index);
  void CreateDotConnection(engine::Vector2 dotPositionA, engine::Vector2 dotPositionB);
  // Direction angle in degrees, 0 up to below 360; 0 for a zero vector.
  static float GetAngleFromVectorFloat(engine::Vector3 dir);
  void UpdateLevelProgression();
  void ScrollDown();
  void ScrollUp();

  void Start() override;

 private:
  void ScrollBy(float delta);
  void UnlockInView(SagaDisplay& node);
};
