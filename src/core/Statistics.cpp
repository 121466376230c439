/*
 * Turns game events into changes of one record in memory and hands the whole record to storage
 * after each change. The counting calls test the counting switch, adjust totals or streak, and end
 * in Write; those that feed the per-day history go through Today, which also drops old days. Awake
 * replaces the record when a file loads, so anything counted before it is lost.
 */
#include "core/Statistics.h"

#include <climits>

#include "engine/Engine.h"

namespace {
// Stops at INT_MAX, since one step more would be signed overflow.
void Count(int& counter) {
  if (counter < INT_MAX) ++counter;
}
}  // namespace

std::string Statistics::path() {
  return engine::Engine::Get().storage().persistentDataPath() + "/statistics.txt";
}

void Statistics::Awake() { Load(); }

void Statistics::Load() {
  auto& storage = engine::Engine::Get().storage();
  // Counts that could not be written are still the player's.
  auto text = storage.Latest(path());
  if (!text) return;
  auto json = engine::ParseJson(*text);
  int damaged = 0;
  auto loaded = json ? StatisticsFromJson(*json, &damaged) : std::nullopt;
  if (loaded && damaged > 0)
    engine::Log("Statistics file had " + std::to_string(damaged) + " unusable value(s); those take their defaults");
  if (!loaded) {
    // Kept, so that the next write does not destroy what might still be read by hand.
    engine::Log("Statistics file could not be read; starting fresh, " + storage.KeepAsideSaying(path()));
    return;
  }
  record_ = std::move(*loaded);
}

void Statistics::Write() {
  engine::Engine::Get().storage().WriteSaying(
      path(), engine::DumpCompact(ToJson(record_)),
      "Statistics cannot be saved to " + path() + "; the game goes on and tries again at the next count",
      "Statistics are saved again in " + path());
}

void Statistics::Clear() {
  record_ = {};
  Write();
}

// The reference points into the history vector, and the next call may erase or insert entries, so
// use it at once.
DayCounts& Statistics::Today() {
  return record_.Day(engine::LocalDay(engine::Engine::Get().platform().WallTime()));
}

void Statistics::RowSolved() {
  if (!counting) return;
  Count(record_.rowsSolved);
  Count(Today().rowsSolved);
  Write();
}

void Statistics::WrongRow() {
  if (!counting) return;
  Count(record_.wrongRows);
  Write();
}

void Statistics::PowerUpUsed(PowerUp kind) {
  if (!counting) return;
  Count(record_.powerUpsUsed[Slot(kind)]);
  Write();
}

void Statistics::PuzzleSolved(bool daily) {
  if (!counting) return;
  Count(daily ? record_.dailySolved : record_.sagaSolved);
  Count(Today().puzzlesSolved);
  Write();
}

void Statistics::DailySolved(int64_t puzzleDay, const engine::WallClock& now) {
  // Puzzle day 100 finished on local day 101 is left out of the streak.
  if (!counting || puzzleDay != engine::LocalDay(now)) return;
  StreakState next = Streak::Solved(record_.streak, now);
  // A second solve on the same day gives back an equal state, so nothing is written.
  if (next == record_.streak) return;
  record_.streak = next;
  Write();
}
