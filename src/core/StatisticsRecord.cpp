/*
 * Keeps the per-day history and converts the whole record to and from JSON. Reading is all or
 * nothing: the record is filled field by field, and the first missing or impossible value discards
 * it, so a caller never sees a half-read one. The reader also enforces the ascending day order
 * that Day relies on for its search.
 */
#include "core/StatisticsRecord.h"

#include <algorithm>
#include <climits>

DayCounts StatisticsRecord::On(int64_t day) const {
  for (auto& d : history)
    if (d.day == day) return d;
  return DayCounts{day};
}

DayCounts& StatisticsRecord::Day(int64_t day) {
  // Keeps kHistoryDays days counting `day` itself: for day 100 with 60 kept, days up to 40 go and
  // 41 to 100 stay. Trimming comes before the search, because erasing would invalidate the
  // iterator.
  std::erase_if(history, [day](const DayCounts& d) { return d.day <= day - kHistoryDays; });
  auto at = std::lower_bound(history.begin(), history.end(), day,
                             [](const DayCounts& d, int64_t wanted) { return d.day < wanted; });
  // lower_bound gives the first entry not before `day`, so inserting there keeps the order even
  // when the clock was set back and later days are already present. The returned reference holds
  // until the history changes again.
  if (at == history.end() || at->day != day) at = history.insert(at, DayCounts{day});
  return *at;
}

engine::Json ToJson(const StatisticsRecord& record) {
  engine::Json powerUps = engine::Json::object();
  // Counts are stored under the kind's key and not its position, so reordering the table does not
  // mix up saved counts.
  for (const PowerUpKind& kind : PowerUps()) powerUps[kind.key] = record.powerUpsUsed[Slot(kind.id)];
  engine::Json days = engine::Json::array();
  for (auto& d : record.history)
    days.push_back(engine::Json{{"day", d.day}, {"rowsSolved", d.rowsSolved}, {"puzzlesSolved", d.puzzlesSolved}});
  const StreakState& s = record.streak;
  // lastDay is written as null before the first solve, which keeps it apart from a real day 0.
  engine::Json streak{{"current", s.current},
                      {"best", s.best},
                      {"lastDay", s.lastDay ? engine::Json(*s.lastDay) : engine::Json(nullptr)},
                      {"lastOffsetMinutes", s.lastOffsetMinutes},
                      {"lastUnixSeconds", s.lastUnixSeconds}};
  return engine::Json{{"sagaSolved", record.sagaSolved}, {"dailySolved", record.dailySolved},
                      {"streak", streak},                {"rowsSolved", record.rowsSolved},
                      {"wrongRows", record.wrongRows},   {"powerUpsUsed", powerUps},
                      {"history", days}};
}

namespace {

// A count: a whole number from 0 to INT_MAX.
bool ReadCount(const engine::Json& object, const char* key, int& out) {
  if (!object.contains(key) || !object[key].is_number_integer()) return false;
  // Read in 64 bits first, so that 3000000000 is seen as too large instead of being narrowed to
  // some other int.
  int64_t value = object[key].get<int64_t>();
  if (value < 0 || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

bool ReadInt64(const engine::Json& object, const char* key, int64_t& out) {
  if (!object.contains(key) || !object[key].is_number_integer()) return false;
  out = object[key].get<int64_t>();
  return true;
}

// Far beyond any calendar the game shows, so day arithmetic cannot overflow.
constexpr int64_t kDayLimit = int64_t{1} << 40;

std::optional<StreakState> StreakFromJson(const engine::Json& s) {
  StreakState streak;
  int64_t offset = 0;
  if (!s.is_object() || !ReadCount(s, "current", streak.current) || !ReadCount(s, "best", streak.best) ||
      !s.contains("lastDay") || !ReadInt64(s, "lastOffsetMinutes", offset) ||
      !ReadInt64(s, "lastUnixSeconds", streak.lastUnixSeconds))
    return std::nullopt;
  // The offset is bounded to one day either way, in minutes, before it is narrowed to int below.
  if (streak.current > streak.best || offset < -24 * 60 || offset > 24 * 60) return std::nullopt;
  streak.lastOffsetMinutes = static_cast<int>(offset);
  if (!s["lastDay"].is_null()) {
    int64_t day = 0;
    if (!ReadInt64(s, "lastDay", day) || day < -kDayLimit || day > kDayLimit) return std::nullopt;
    streak.lastDay = day;
  } else if (streak.current != 0) {
    // Without a last day there is nothing a running streak could continue from, so current must be
    // 0.
    return std::nullopt;
  }
  return streak;
}

}  // namespace

std::optional<StatisticsRecord> StatisticsFromJson(const engine::Json& json) {
  StatisticsRecord record;
  if (!json.is_object() || !ReadCount(json, "sagaSolved", record.sagaSolved) ||
      !ReadCount(json, "dailySolved", record.dailySolved) || !json.contains("streak") ||
      !ReadCount(json, "rowsSolved", record.rowsSolved) || !ReadCount(json, "wrongRows", record.wrongRows) ||
      !json.contains("powerUpsUsed") || !json["powerUpsUsed"].is_object() || !json.contains("history") ||
      !json["history"].is_array())
    return std::nullopt;
  auto streak = StreakFromJson(json["streak"]);
  if (!streak) return std::nullopt;
  record.streak = *streak;
  // A kind the file does not name (one added since it was written) starts at 0.
  const engine::Json& powerUps = json["powerUpsUsed"];
  // A key that is present but holds a bad count still rejects the whole file; keys outside the
  // table are ignored.
  for (const PowerUpKind& kind : PowerUps())
    if (powerUps.contains(kind.key) && !ReadCount(powerUps, kind.key, record.powerUpsUsed[Slot(kind.id)]))
      return std::nullopt;
  for (auto& d : json["history"]) {
    DayCounts day;
    if (!d.is_object() || !ReadInt64(d, "day", day.day) || !ReadCount(d, "rowsSolved", day.rowsSolved) ||
        !ReadCount(d, "puzzlesSolved", day.puzzlesSolved))
      return std::nullopt;
    if (day.day < -kDayLimit || day.day > kDayLimit) return std::nullopt;
    // Days must rise strictly, so 5, 5 or 5, 4 is refused: Day's binary search needs sorted
    // entries without duplicates.
    if (!record.history.empty() && day.day <= record.history.back().day) return std::nullopt;
    record.history.push_back(day);
  }
  return record;
}
