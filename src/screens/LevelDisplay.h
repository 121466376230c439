// The puzzle strip: five numbered entries (`Display` records) showing the block of five puzzle
// numbers that holds the current one, the current number scaled up, and the bonus and boss
// markers standing in for those numbers, and solved puzzles marked. The scene configures the entries and the two markers,
// which it also places; the in-game screen calls SetUp (through OnLevelLoaded) on the main thread.
#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

// One strip entry: its number and the background scaled to highlight it, and optionally the mark
// and look of a solved puzzle. A value record of references into the scene.
struct Display {
  engine::Text* text = nullptr;
  engine::Image* background = nullptr;
  engine::GameObject* solvedMark = nullptr;
  const engine::Sprite* plainLook = nullptr;
  const engine::Sprite* solvedLook = nullptr;

  static constexpr float kSelectedScale = 1.2f;
  static constexpr float kSelectTime = 0.1f;

  void Select();
  void Deselect();
  void Complited() {}  // a passed number keeps the plain look
  // A solved puzzle's entry takes the solved look and shows its mark.
  void MarkSolved(bool solved);
};

class LevelDisplay : public engine::Component {
 public:
  std::vector<Display> displays;
  engine::GameObject* bonus = nullptr;
  engine::GameObject* Boss = nullptr;
  // Whether the 1-based puzzle number has been solved; none marks nothing.
  std::function<bool(long long)> solved;

  // Puzzle numbers are 64-bit here: a damaged stored index may be the largest int, and the strip
  // counts a few past it.
  void OnLevelLoaded(long long levelNumber) { SetUp(levelNumber); }
  // Lays the strip out for the 1-based puzzle number `level`.
  void SetUp(long long level);
  static bool IsBonus(long long level) { return (level + 2) % 10 == 0; }
  static bool IsBoss(long long level) { return level % 5 == 0; }

 private:
  // The number before the block's first: 0 for 1..5, 5 for 6..10, 0 for 0.
  static long long BlockStart(long long level);
};
