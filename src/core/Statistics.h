// The statistics store: the player's StatisticsRecord, loaded from "statistics.txt" in the data
// folder when a scene's store awakes and written back whole (atomically) with every counted event,
// in the same frame's batch as the progress that the event changed, so that the two agree after
// any kill. A file that does not read is kept aside as "statistics.txt.damaged" and play goes on
// with a fresh record; a bad value costs only its field; a file that cannot be written is
// said once in the log and play goes on (the next scene's store starts from the unsaved record).
// Scenes place one (the game and menu scenes count; the tutorial's board places one that does
// not); Instance() makes one with the defaults elsewhere. Main thread only.
//
// A cleared daily puzzle is told twice: PuzzleSolved(true) counts the puzzle, DailySolved its day
// for the streak.
#pragma once
#include <string>

#include "core/PowerUps.h"
#include "core/Singleton.h"
#include "core/StatisticsRecord.h"
#include "engine/Calendar.h"

class Statistics : public Singleton<Statistics> {
 public:
  // Off where play is practice (the tutorial): every counting call then does nothing.
  bool counting = true;

  const StatisticsRecord& record() const { return record_; }
  StreakState streak() const { return record_.streak; }

  void RowSolved();
  void WrongRow();
  void PowerUpUsed(PowerUp kind);
  // A saga or daily puzzle cleared.
  void PuzzleSolved(bool daily);
  // The daily puzzle of `puzzleDay` (engine::DayNumber) cleared at `now`: counts for the streak
  // only when it is the puzzle of now's local day.
  void DailySolved(int64_t puzzleDay, const engine::WallClock& now);
  // Back to a new player's record, written at once (starting over).
  void Clear();

  // The file's full path in the running engine's data folder.
  static std::string path();

  void Awake() override;

 private:
  void Load();
  void Write();
  // Today's history entry, by the platform's wall clock.
  DayCounts& Today();
  StatisticsRecord record_;
};
