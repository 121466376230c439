// The daily puzzles' saved records: one DailyRecord per calendar day played, holding that day's
// rows in the shape of a saga puzzle's record, whether it is solved, and how each row went (for
// the share). Value records, owned by DailyStore. DailyDataFromJson reads each day it can and
// counts the days it could not read (they are dropped); a file of another outer shape is rejected.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelConteiner.h"
#include "core/PlayerData.h"
#include "engine/Calendar.h"
#include "engine/Json.h"

// How a row has gone so far. A power-up outweighs a wrong try: a row marked Helped stays so.
enum class RowMark { Clean, Retried, Helped };

struct DailyRecord {
  int64_t day = 0;  // engine::DayNumber of the puzzle's date
  LevelProggress progress;
  bool solved = false;
  // When it was first opened on its own day: a solve counts for the streak as of then, so that a
  // daily begun before midnight and finished after it still counts for its day.
  std::optional<engine::WallClock> begun;
  std::vector<RowMark> rows;  // by row index; rows never marked read as Clean

  RowMark Mark(int row) const;
  // Raises row `row` to `mark` (never lowers it).
  void Raise(int row, RowMark mark);
  // A record saved for another puzzle of its day (the daily bank changed since) holds a word the
  // puzzle has not: it keeps its solved mark, which the streak counted, and drops its rows' letters
  // and marks, so that none is laid on a row it was not made for. Nothing happens before the
  // puzzle is known (no rows).
  void Fit(const LevelConteiner& puzzle);
};

struct DailyData {
  std::vector<DailyRecord> days;  // in order of day

  const DailyRecord* Find(int64_t day) const;
  // The day's record, made empty in its place when there is none.
  DailyRecord& At(int64_t day);
};

engine::Json ToJson(const DailyData& data);
std::optional<DailyData> DailyDataFromJson(const engine::Json& json, int* damagedDays = nullptr);
