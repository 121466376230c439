// A daily's ending on the cleared screen: the player's streak, the time to the next daily ticking
// each second, and SHARE, which sends the summary through the platform's share (sheet, clipboard
// or text box) and says where it went for a moment. Every view is optional. Held by UiManager,
// whose component keeps its delayed calls (they end with the scene). Main thread only.
#pragma once

namespace engine {
class Component;
class GameObject;
class Text;
}  // namespace engine

class DailyEnding {
 public:
  static constexpr float kSharedTime = 2.5f, kTick = 1;

  explicit DailyEnding(engine::Component& owner) : owner_(owner) {}

  engine::Text* streak = nullptr;
  engine::Text* nextDaily = nullptr;
  // The short word of where SHARE sent the summary, and its text.
  engine::GameObject* sharedNotice = nullptr;
  engine::Text* sharedText = nullptr;

  // The streak, and the countdown from now on.
  void Show();
  void Share();
  // The player's current streak of daily puzzles, as the statistics show it now.
  static int CurrentStreak();

 private:
  void TickNextDaily();

  engine::Component& owner_;
};
