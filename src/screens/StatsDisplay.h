// The menu's statistics page: writes the statistics store's numbers, the power-ups used per kind
// and the last kChartDays days' rows solved (a bar per day, today last, under each its weekday's
// initial) into the page's labels and bars. The chart stands on a round scale of at least
// kLeastScale rows, so that a first day's few rows read as a short bar against marked lines and
// not as a bar filling the panel. It reads the record afresh each time it is shown:
// at start and whenever the page's tab calls Show; "today" is the platform's wall clock. The menu
// scene builds the page and sets every reference. Main thread only.
#pragma once
#include <array>

#include "core/PowerUps.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

class StatsDisplay : public engine::Component {
 public:
  static constexpr int kChartDays = 14;
  static constexpr int kLeastScale = 10;

  // The chart's top line: the smallest of 1, 2 and 5 times a power of ten that is at least
  // `busiest` and kLeastScale.
  static int ScaleFor(int busiest);

  engine::Text* currentStreak = nullptr;
  engine::Text* bestStreak = nullptr;
  engine::Text* puzzlesSolved = nullptr;  // saga and daily together
  engine::Text* dailySolved = nullptr;
  engine::Text* rowsSolved = nullptr;
  engine::Text* wrongRows = nullptr;
  engine::Text* rowsToday = nullptr;
  std::array<engine::Text*, kPowerUpCount> powerUpsUsed{};  // in table order
  // The chart's plot: the busiest day's bar is as tall as it.
  engine::RectTransform* plot = nullptr;
  // Oldest day first. Each bar stands on the plot's floor (pivot at its bottom).
  std::array<engine::Image*, kChartDays> bars{};
  std::array<engine::Text*, kChartDays> weekdays{};
  // The scale's numbers beside its top and middle lines, and what the plot says while it is empty.
  engine::Text* scaleTop = nullptr;
  engine::Text* scaleMiddle = nullptr;
  engine::GameObject* emptyNote = nullptr;
  engine::Color weekdayColor, todayColor;  // today's initial stands out
  float emptyBar = 0;  // the height of a day without rows, so that its place shows
  const engine::Sprite* barSprite = nullptr;
  const engine::Sprite* todaySprite = nullptr;
  const engine::Sprite* emptySprite = nullptr;

  void Show();

  void Start() override { Show(); }
  void CheckReferences(engine::ReferenceCheck& check) const override;
};
