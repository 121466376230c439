// The player's statistics as a value record: puzzles solved (saga and daily), the daily streak,
// rows solved, wrong rows, power-ups used per kind of the power-up table, and a per-day history of
// rows and puzzles solved for the last kHistoryDays local days. Owned by the Statistics store;
// any thread. ToJson writes keys in declaration order.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/PowerUps.h"
#include "core/Streak.h"
#include "engine/Json.h"

struct DayCounts {
  int64_t day = 0;  // engine::DayNumber
  int rowsSolved = 0;
  int puzzlesSolved = 0;
  bool operator==(const DayCounts&) const = default;
};

struct StatisticsRecord {
  static constexpr int kHistoryDays = 60;

  int sagaSolved = 0;
  int dailySolved = 0;
  StreakState streak;
  int rowsSolved = 0;
  int wrongRows = 0;
  std::array<int, kPowerUpCount> powerUpsUsed{};
  // Ascending by day, one entry per day something was counted.
  std::vector<DayCounts> history;

  // What was counted on `day`; zeros when nothing was.
  DayCounts On(int64_t day) const;
  // The entry of `day`, made when missing; days more than kHistoryDays before it are dropped.
  DayCounts& Day(int64_t day);
  bool operator==(const StatisticsRecord&) const = default;
};

engine::Json ToJson(const StatisticsRecord& record);
// Nothing only when the text is not an object; a field of the wrong type or out of range takes its
// default (a current streak above the best raises the best) and is counted in damagedFields.
std::optional<StatisticsRecord> StatisticsFromJson(const engine::Json& json, int* damagedFields = nullptr);
