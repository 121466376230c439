/*
 * Builds the daily puzzle's English texts from day numbers, a record or a wall clock. Month and
 * weekday names come from fixed tables, so dates do not depend on the system's language. The share
 * text takes its marks from the record and ends with the same streak wording that Streak gives
 * elsewhere.
 */
#include "core/DailyText.h"

#include <cctype>

#include "core/DailyData.h"
#include "engine/Calendar.h"

namespace {
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Indexed by engine::Weekday, with Monday at 0.
constexpr const char* kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
}  // namespace

std::string DailyText::ShortMonth(int64_t day) {
  // Months count from 1 and the table from 0.
  std::string month = std::string(kMonths[engine::DateOfDay(day).month - 1]).substr(0, 3);
  for (char& c : month) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return month;
}

std::string DailyText::LongDate(int64_t day) {
  engine::CivilDate date = engine::DateOfDay(day);
  return std::string(kWeekdays[engine::Weekday(day)]) + " " + std::to_string(date.day) + " " + kMonths[date.month - 1] +
         " " + std::to_string(date.year);
}

std::string DailyText::Share(const DailyRecord& record, int rowCount, int streak) {
  std::string text = "Wordspine daily " + engine::IsoDate(engine::DateOfDay(record.day)) + "\n";
  // Goes by the puzzle's row count, not the record's list, so rows without a mark still get a
  // symbol, the clean one.
  for (int row = 0; row < rowCount; ++row) {
    switch (record.Mark(row)) {
      case RowMark::Clean: text += kCleanSymbol; break;
      case RowMark::Retried: text += kRetriedSymbol; break;
      case RowMark::Helped: text += kHelpedSymbol; break;
    }
  }
  text += "\n" + Streak(streak);
  return text;
}

std::string DailyText::Streak(int streak) {
  return "Streak: " + std::to_string(streak) + (streak == 1 ? " day" : " days");
}

std::string DailyText::NextIn(const engine::WallClock& clock) {
  const int64_t local = clock.unixSeconds + clock.utcOffsetMinutes * 60LL;
  // Local seconds at the end of the current local day, less those now. At 12:17:51 that leaves
  // 42129 seconds, shown as 11:42:09; exactly at midnight a full 24:00:00 is shown.
  const int64_t left = (engine::LocalDay(clock) + 1) * 86400 - local;
  auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return "Next daily in " + std::to_string(left / 3600) + ":" + two(left / 60 % 60) + ":" + two(left % 60);
}

std::string DailyText::Shared(engine::ShareWay way) {
  switch (way) {
    case engine::ShareWay::Sheet: return "";
    case engine::ShareWay::Clipboard: return "Copied! Paste it anywhere";
    case engine::ShareWay::TextBox: return "Select the text and copy it";
  }
  // Reached only by a value outside the cases above.
  return "";
}
