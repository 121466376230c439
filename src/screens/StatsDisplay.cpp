/*
 * Fills the statistics page in one pass from the statistics record and the platform's clock. Show
 * writes the counters first, then gathers the chart's days into an array, takes the scale from the
 * busiest of them and sizes every bar against it. Nothing is kept between calls, so calling Show
 * again redraws the page in full.
 */
#include "screens/StatsDisplay.h"

#include <algorithm>
#include <string>

#include "core/Statistics.h"
#include "engine/Calendar.h"
#include "engine/Engine.h"
#include "engine/ReferenceCheck.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"

namespace {
constexpr const char* kWeekdayInitials[] = {"M", "T", "W", "T", "F", "S", "S"};
}  // namespace

// Tries 1, 2, 5, 10, 20, 50 and so on in rising order, so the first step that reaches the goal is
// the smallest. A busiest day of 23 gives 50; 0 is raised to kLeastScale and gives 10.
int StatsDisplay::ScaleFor(int busiest) {
  const int least = std::max(busiest, kLeastScale);
  for (int power = 1;; power *= 10)
    for (int step : {1, 2, 5})
      if (step * power >= least) return step * power;
}

void StatsDisplay::Show() {
  const engine::WallClock now = engine::Engine::Get().platform().WallTime();
  const StatisticsRecord& record = Statistics::Instance()->record();
  const int64_t today = engine::LocalDay(now);
  currentStreak->text = std::to_string(Streak::Current(record.streak, now));
  bestStreak->text = std::to_string(record.streak.best);
  // Widened before adding, so the sum is made in 64 bits.
  puzzlesSolved->text = std::to_string(int64_t{record.sagaSolved} + record.dailySolved);
  dailySolved->text = std::to_string(record.dailySolved);
  rowsSolved->text = std::to_string(record.rowsSolved);
  wrongRows->text = std::to_string(record.wrongRows);
  for (const PowerUpKind& kind : PowerUps())
    powerUpsUsed[Slot(kind.id)]->text = std::to_string(record.powerUpsUsed[Slot(kind.id)]);

  std::array<int, kChartDays> rows{};
  // Index 0 is 13 days ago and index 13 is today, which is why rows.back() is today's count below.
  for (int k = 0; k < kChartDays; ++k) rows[k] = record.On(today - (kChartDays - 1 - k)).rowsSolved;
  const int busiest = *std::max_element(rows.begin(), rows.end());
  const int scale = ScaleFor(busiest);
  const float tallest = plot->rectSize().y;
  rowsToday->text = std::to_string(rows.back()) + " today";
  scaleTop->text = std::to_string(scale);
  scaleMiddle->text = std::to_string(scale / 2);
  emptyNote->SetActive(busiest == 0);
  for (int k = 0; k < kChartDays; ++k) {
    engine::Image* bar = bars[k];
    auto* rt = bar->gameObject().GetComponent<engine::RectTransform>();
    if (rows[k] == 0) {
      bar->sprite = emptySprite;
      rt->sizeDelta.y = emptyBar;
    } else {
      bar->sprite = k == kChartDays - 1 ? todaySprite : barSprite;
      // On a scale of 10, 7 rows fill 0.7 of the plot. The floor of emptyBar keeps a small day
      // from looking lower than an empty one.
      rt->sizeDelta.y = std::max(emptyBar, tallest * static_cast<float>(rows[k]) / static_cast<float>(scale));
    }
    weekdays[k]->text = kWeekdayInitials[engine::Weekday(today - (kChartDays - 1 - k))];
    weekdays[k]->color = k == kChartDays - 1 ? todayColor : weekdayColor;
    weekdays[k]->bold = k == kChartDays - 1;
  }
}

void StatsDisplay::CheckReferences(engine::ReferenceCheck& check) const {
  check.Require(currentStreak, "currentStreak");
  check.Require(bestStreak, "bestStreak");
  check.Require(puzzlesSolved, "puzzlesSolved");
  check.Require(dailySolved, "dailySolved");
  check.Require(rowsSolved, "rowsSolved");
  check.Require(wrongRows, "wrongRows");
  check.Require(rowsToday, "rowsToday");
  check.RequireEach(powerUpsUsed, "powerUpsUsed");
  check.Require(plot, "plot");
  check.RequireEach(bars, "bars");
  check.RequireEach(weekdays, "weekdays");
  check.Require(scaleTop, "scaleTop");
  check.Require(scaleMiddle, "scaleMiddle");
  check.Require(emptyNote, "emptyNote");
  check.Require(barSprite, "barSprite");
  check.Require(todaySprite, "todaySprite");
  check.Require(emptySprite, "emptySprite");
}
