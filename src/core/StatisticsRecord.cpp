/*
 * Keeps the per-day history sorted and short, and turns the record into JSON and back. Reading
 * goes field by field through one FieldReader, whose damage count runs on through the nested reads
 * and is handed out at the end. Both directions must use the same key strings: a key that is
 * missing reads as its default and is not counted as damage, so a mismatch would go unnoticed.
 */
#include "core/StatisticsRecord.h"

#include <algorithm>
#include <climits>

DayCounts StatisticsRecord::On(int64_t day) const {
  for (auto& d : history)
    if (d.day == day) return d;
  // Unlike Day, this adds no entry to the history.
  return DayCounts{day};
}

DayCounts& StatisticsRecord::Day(int64_t day) {
  // For day 100 the entries up to day 40 go and days 41 to 100 stay, which makes 60. Entries later
  // than `day` are kept, as after a clock was set back.
  std::erase_if(history, [day](const DayCounts& d) { return d.day <= day - kHistoryDays; });
  // Finds the first entry not before `day`; inserting there keeps the order even when later days
  // exist.
  auto at = std::lower_bound(history.begin(), history.end(), day,
                             [](const DayCounts& d, int64_t wanted) { return d.day < wanted; });
  if (at == history.end() || at->day != day) at = history.insert(at, DayCounts{day});
  return *at;
}

engine::Json ToJson(const StatisticsRecord& record) {
  engine::Json powerUps = engine::Json::object();
  // Stored under the kind's key, not its slot, so a count stays with its kind when the table is
  // reordered.
  for (const PowerUpKind& kind : PowerUps()) powerUps[kind.key] = record.powerUpsUsed[Slot(kind.id)];
  engine::Json days = engine::Json::array();
  for (auto& d : record.history)
    days.push_back(engine::Json{{"day", d.day}, {"rowsSolved", d.rowsSolved}, {"puzzlesSolved", d.puzzlesSolved}});
  const StreakState& s = record.streak;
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

// Far beyond any calendar the game shows, so day arithmetic cannot overflow.
constexpr int64_t kDayLimit = int64_t{1} << 40;

// Reads one field at a time: a value of the wrong type or out of range takes its default (a
// count beyond the largest int is clamped to it), and is counted, so that the rest is kept.
struct FieldReader {
  int damaged = 0;

  void Count(const engine::Json& object, const char* key, int& out) {
    out = 0;
    if (!object.contains(key)) return;
    const engine::Json& v = object[key];
    // Compared in 64 bits before the cast, so a huge value cannot wrap into a plausible int.
    if (v.is_number_unsigned() && v.get<uint64_t>() <= INT_MAX) {
      out = static_cast<int>(v.get<uint64_t>());
    } else if (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= INT_MAX) {
      out = static_cast<int>(v.get<int64_t>());
    } else {
      ++damaged;
      // 3000000000 becomes INT_MAX, while -5, 2.5 or a text stays 0; each counts as one damaged
      // value.
      if (v.is_number_integer() && (v.is_number_unsigned() || v.get<int64_t>() > 0)) out = INT_MAX;
    }
  }

  // Unlike Count this never clamps: a value out of range gives nothing and counts as damage, a
  // missing key gives nothing without damage.
  std::optional<int64_t> Int(const engine::Json& object, const char* key, int64_t low, int64_t high) {
    if (!object.contains(key)) return std::nullopt;
    const engine::Json& v = object[key];
    if (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() >= low && v.get<int64_t>() <= high)
      return v.get<int64_t>();
    // Only `high` is tested here, which is enough while `low` is at most 0 and `high` at least 0,
    // as in the calls below.
    if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(high)) return static_cast<int64_t>(v.get<uint64_t>());
    ++damaged;
    return std::nullopt;
  }

  StreakState Streak(const engine::Json& s) {
    StreakState streak;
    if (!s.is_object()) {
      ++damaged;
      return streak;
    }
    Count(s, "current", streak.current);
    Count(s, "best", streak.best);
    streak.lastOffsetMinutes = static_cast<int>(Int(s, "lastOffsetMinutes", -24 * 60, 24 * 60).value_or(0));
    // Half the 64-bit range leaves room for later sums and differences.
    streak.lastUnixSeconds = Int(s, "lastUnixSeconds", INT64_MIN / 2, INT64_MAX / 2).value_or(0);
    // ToJson writes null before the first solve; passed to Int, it would be counted as damage.
    if (s.contains("lastDay") && !s["lastDay"].is_null()) streak.lastDay = Int(s, "lastDay", -kDayLimit, kDayLimit);
    // The best is never below the current; without a last day there is no current streak.
    if (streak.current > streak.best) {
      ++damaged;
      streak.best = streak.current;
    }
    // Comes after the best is raised: current 7, best 3 and no last day give best 7, current 0 and
    // two damaged values.
    if (!streak.lastDay && streak.current != 0) {
      ++damaged;
      streak.current = 0;
    }
    return streak;
  }
};

}  // namespace

std::optional<StatisticsRecord> StatisticsFromJson(const engine::Json& json, int* damagedFields) {
  // Set before the early return, so the caller does not read a stale count.
  if (damagedFields) *damagedFields = 0;
  if (!json.is_object()) return std::nullopt;
  StatisticsRecord record;
  FieldReader read;
  read.Count(json, "sagaSolved", record.sagaSolved);
  read.Count(json, "dailySolved", record.dailySolved);
  read.Count(json, "rowsSolved", record.rowsSolved);
  read.Count(json, "wrongRows", record.wrongRows);
  if (json.contains("streak")) record.streak = read.Streak(json["streak"]);
  // A kind the file does not name (one added since it was written) starts at 0.
  if (json.contains("powerUpsUsed") && json["powerUpsUsed"].is_object()) {
    const engine::Json& powerUps = json["powerUpsUsed"];
    for (const PowerUpKind& kind : PowerUps()) read.Count(powerUps, kind.key, record.powerUpsUsed[Slot(kind.id)]);
  } else if (json.contains("powerUpsUsed")) {
    ++read.damaged;
  }
  if (json.contains("history") && json["history"].is_array()) {
    for (auto& d : json["history"]) {
      DayCounts day;
      int before = read.damaged;
      auto at = d.is_object() ? read.Int(d, "day", -kDayLimit, kDayLimit) : std::nullopt;
      if (at) {
        day.day = *at;
        read.Count(d, "rowsSolved", day.rowsSolved);
        read.Count(d, "puzzlesSolved", day.puzzlesSolved);
      }
      // A day without a date, or out of order, is dropped; the others are kept.
      if (!at || (!record.history.empty() && day.day <= record.history.back().day)) {
        // A dropped day is one damaged value, however many of its fields were bad. Days 10, 12,
        // 11, 12 keep the first two, so the order that Day's binary search needs holds and no day
        // appears twice.
        read.damaged = before + 1;
        continue;
      }
      // Old days are not dropped here; the next call of Day does that.
      record.history.push_back(day);
    }
  } else if (json.contains("history")) {
    ++read.damaged;
  }
  if (damagedFields) *damagedFields = read.damaged;
  return record;
}
