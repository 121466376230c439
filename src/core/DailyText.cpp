#include "core/DailyText.h"

#include "core/DailyData.h"
#include "engine/Calendar.h"

namespace {
constexpr const char* kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                   "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
constexpr const char* kWeekdays[] = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};
}  // namespace

std::string DailyText::ShortDate(int64_t day) {
  engine::CivilDate date = engine::DateOfDay(day);
  return std::string(kMonths[date.month - 1]).substr(0, 3) + " " + std::to_string(date.day);
}

std::string DailyText::LongDate(int64_t day) {
  engine::CivilDate date = engine::DateOfDay(day);
  return std::string(kWeekdays[engine::Weekday(day)]) + " " + std::to_string(date.day) + " " + kMonths[date.month - 1] +
         " " + std::to_string(date.year);
}

std::string DailyText::Title(int64_t day) { return "DAILY " + ShortDate(day); }

std::string DailyText::Share(const DailyRecord& record, int rowCount, int streak) {
  std::string text = "Wordspine daily " + engine::IsoDate(engine::DateOfDay(record.day)) + "\n";
  for (int row = 0; row < rowCount; ++row) {
    switch (record.Mark(row)) {
      case RowMark::Clean: text += kCleanSymbol; break;
      case RowMark::Retried: text += kRetriedSymbol; break;
      case RowMark::Helped: text += kHelpedSymbol; break;
    }
  }
  text += "\nStreak: " + std::to_string(streak) + (streak == 1 ? " day" : " days");
  return text;
}
