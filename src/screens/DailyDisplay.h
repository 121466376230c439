// The menu's daily page: today's date, whether today's puzzle is solved, its PLAY (VIEW once
// solved, with SHARE beside it), the current streak, and the archive of the days before today,
// each with its date and solved mark; plus the mark on the page's tab. It reads the scene's DailyStore when it starts.
// The menu scene's builder configures every reference (`days` newest first, yesterday first) and
// wires the buttons to Play. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

class DailyDisplay : public engine::Component {
 public:
  struct Day {
    engine::Text* number = nullptr;  // the day of the month
    engine::Text* month = nullptr;
    engine::Image* card = nullptr;
    engine::GameObject* solvedMark = nullptr;
  };

  engine::Text* date = nullptr;
  engine::Text* status = nullptr;
  engine::Text* playLabel = nullptr;
  // PLAY stands alone at `playAlone`; once today's is solved VIEW moves to `playBeside` and
  // `share` shows.
  engine::RectTransform* play = nullptr;
  engine::Vector2 playAlone, playBeside;
  engine::GameObject* share = nullptr;
  engine::Text* streak = nullptr;
  std::vector<Day> days;
  const engine::Sprite* card = nullptr;
  const engine::Sprite* solvedCard = nullptr;
  engine::Color solvedColor, waitingColor;  // the status line's
  // On the tab: one shows while today's waits, the other once it is solved.
  engine::GameObject* tabTodo = nullptr;
  engine::GameObject* tabSolved = nullptr;

  // Opens the daily puzzle `daysAgo` days before today (0: today's) in the game scene.
  static void Play(int daysAgo);
  void Refresh();
  // Shares today's solved puzzle's summary, as the cleared screen's SHARE does (Platform::Share),
  // and says where it went on the status line for a moment.
  void Share();
  static constexpr float kCopiedTime = 2.5f;

  void Start() override { Refresh(); }
  void CheckReferences(engine::ReferenceCheck& check) const override;
};
