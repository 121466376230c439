// The words the daily puzzle is shown and shared with: its title and dates on screen, and the
// spoiler-free summary SHARE copies. Pure; any thread.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Calendar.h"
#include "engine/Platform.h"

struct DailyRecord;

struct DailyText {
  // One symbol per row in the share, by how the row was solved. Coloured squares: they show in
  // every chat app we tried and need no font of ours (the share is never drawn by the game).
  static constexpr const char* kCleanSymbol = "\U0001F7E9";   // green square
  static constexpr const char* kRetriedSymbol = "\U0001F7E8"; // yellow square
  static constexpr const char* kHelpedSymbol = "\U0001F7E6";  // blue square

  // "JAN".
  static std::string ShortMonth(int64_t day);
  // "Monday 4 January 2027".
  static std::string LongDate(int64_t day);
  // "Wordspine daily 2027-01-04", a line of `rowCount` symbols, and the streak: nothing of the
  // words or the clues.
  static std::string Share(const DailyRecord& record, int rowCount, int streak);
  // "Streak: 3 days".
  static std::string Streak(int streak);
  // "Next daily in 11:42:09": the time left until the player's next local midnight.
  static std::string NextIn(const engine::WallClock& clock);
  // What the game says once SHARE has sent the text its way; nothing after the share sheet,
  // which speaks for itself.
  static std::string Shared(engine::ShareWay way);
};
