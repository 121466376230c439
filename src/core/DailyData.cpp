/*
 * Keeps the daily records in order of day and converts them to and from JSON. Each day's progress
 * passes through the saga's own PlayerData conversion as a list of one, so both share one format.
 * Reading checks a day completely before adding it through At, which restores the order whatever
 * the order in the JSON. Fit, Mark and Raise look after the marks kept by row index.
 */
#include "core/DailyData.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Calendar.h"

namespace {

// Indexed by RowMark's value, and also the text written to the save: the order must follow the
// enum, and a changed name would make saved days that use it unreadable.
constexpr const char* kMarkNames[] = {"clean", "wrong", "power-up"};

std::optional<RowMark> MarkNamed(const std::string& name) {
  for (int m = 0; m < 3; ++m)
    if (name == kMarkNames[m]) return static_cast<RowMark>(m);
  return std::nullopt;
}

// The record of one day, or nothing when it is not of the written shape.
std::optional<DailyRecord> DayFromJson(const engine::Json& d) {
  if (!d.is_object() || !d.contains("date") || !d["date"].is_string() || !d.contains("solved") ||
      !d["solved"].is_boolean() || !d.contains("rows") || !d["rows"].is_array() || !d.contains("progress"))
    return std::nullopt;
  auto date = engine::ParseIsoDate(d["date"].get<std::string>());
  // The progress is read by the saga's own reader, as a list of one.
  auto progress = PlayerDataFromJson(engine::Json{{"levelProggress", engine::Json::array({d["progress"]})}});
  if (!date || !progress || progress->levelProggress.size() != 1) return std::nullopt;
  DailyRecord record;
  record.day = engine::DayNumber(*date);
  record.progress = std::move(progress->levelProggress[0]);
  record.solved = d["solved"].get<bool>();
  // A day without "begun" is accepted and leaves it unset, but a malformed one rejects the whole
  // day. The offset is held to 1440 minutes either way before it is narrowed to int.
  if (d.contains("begun")) {
    const engine::Json& b = d["begun"];
    if (!b.is_object() || !b.contains("unixSeconds") || !b["unixSeconds"].is_number_integer() ||
        !b.contains("offsetMinutes") || !b["offsetMinutes"].is_number_integer() ||
        std::abs(b["offsetMinutes"].get<int64_t>()) > 24 * 60)
      return std::nullopt;
    record.begun = engine::WallClock{b["unixSeconds"].get<int64_t>(), static_cast<int>(b["offsetMinutes"].get<int64_t>())};
  }
  for (auto& r : d["rows"]) {
    auto mark = r.is_string() ? MarkNamed(r.get<std::string>()) : std::nullopt;
    // One unknown mark rejects the day; skipping it would shift the later marks onto the wrong
    // rows.
    if (!mark) return std::nullopt;
    record.rows.push_back(*mark);
  }
  return record;
}

}  // namespace

RowMark DailyRecord::Mark(int row) const {
  return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row] : RowMark::Clean;
}

void DailyRecord::Raise(int row, RowMark mark) {
  if (row < 0) return;
  // Raising row 3 of an empty list makes four entries, with rows 0 to 2 Clean.
  if (row >= static_cast<int>(rows.size())) rows.resize(row + 1, RowMark::Clean);
  // Relies on the enum's order, Clean < Retried < Helped.
  rows[row] = std::max(rows[row], mark);
}

// Matches saved words by text, not by row position, and needs every saved letter index to lie
// inside the word. One misfit clears all letters and marks, while solved and begun stay. With no
// saved words there is nothing to compare, so the marks are kept.
void DailyRecord::Fit(const LevelConteiner& puzzle) {
  if (!puzzle.crossWords || puzzle.crossWords->empty()) return;
  for (auto& saved : progress.wordData) {
    bool fits = std::any_of(puzzle.crossWords->begin(), puzzle.crossWords->end(), [&](const CrossWord& row) {
      return row.word == saved.word && std::all_of(saved.indexes.begin(), saved.indexes.end(), [&](int i) {
               return i >= 0 && i < static_cast<int>(row.word.size());
             });
    });
    if (!fits) {
      progress.wordData.clear();
      rows.clear();
      return;
    }
  }
}

// The pointer holds only until days next changes.
const DailyRecord* DailyData::Find(int64_t day) const {
  for (auto& d : days)
    if (d.day == day) return &d;
  return nullptr;
}

// The binary search needs days sorted, which inserting at the found place maintains: with days 5
// and 9, At(7) goes between them. An insertion can move the other records, so references from
// earlier calls must not be kept across it.
DailyRecord& DailyData::At(int64_t day) {
  auto it = std::lower_bound(days.begin(), days.end(), day, [](const DailyRecord& d, int64_t x) { return d.day < x; });
  if (it != days.end() && it->day == day) return *it;
  DailyRecord fresh;
  fresh.day = day;
  return *days.insert(it, std::move(fresh));
}

engine::Json ToJson(const DailyData& data) {
  engine::Json days = engine::Json::array();
  for (auto& d : data.days) {
    PlayerData one;
    one.levelProggress.push_back(d.progress);
    engine::Json rows = engine::Json::array();
    for (RowMark m : d.rows) rows.push_back(kMarkNames[static_cast<int>(m)]);
    engine::Json day{{"date", engine::IsoDate(engine::DateOfDay(d.day))},
                     {"solved", d.solved},
                     {"rows", rows},
                     {"progress", ToJson(one)["levelProggress"][0]}};
    if (d.begun) day["begun"] = engine::Json{{"unixSeconds", d.begun->unixSeconds}, {"offsetMinutes", d.begun->utcOffsetMinutes}};
    days.push_back(std::move(day));
  }
  return engine::Json{{"days", days}};
}

std::optional<DailyData> DailyDataFromJson(const engine::Json& json, int* damagedDays) {
  if (damagedDays) *damagedDays = 0;
  if (!json.is_object() || !json.contains("days") || !json["days"].is_array()) return std::nullopt;
  DailyData data;
  for (auto& d : json["days"]) {
    auto record = DayFromJson(d);
    // A second record for the same day counts as damaged, so the first one wins.
    if (!record || data.Find(record->day)) {
      // Without a counter the caller cannot learn of a loss, so a single bad day rejects
      // everything.
      if (!damagedDays) return std::nullopt;
      ++*damagedDays;
      continue;
    }
    data.At(record->day) = std::move(*record);
  }
  return data;
}
