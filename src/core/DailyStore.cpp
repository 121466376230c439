/*
 * Moves the daily records between memory and their file through the engine's storage, and answers
 * which days are playable or solved. Load replaces data only when the outer shape could be read.
 * Save hands over finished text, while Changed hands over a function that makes it.
 */
#include "core/DailyStore.h"

#include "engine/Engine.h"

std::string DailyStore::path() { return engine::Engine::Get().storage().persistentDataPath() + "/daily.txt"; }

int64_t DailyStore::Today() { return engine::LocalDay(engine::Engine::Get().platform().WallTime()); }

bool DailyStore::Playable(int64_t day) {
  int64_t today = Today();
  // Both ends count: if today is day 100, days 70 to 100 are playable.
  return day <= today && day >= today - kArchiveDays;
}

bool DailyStore::Solved(int64_t day) const {
  // Uses Find rather than At, so asking about an unplayed day adds no record.
  const DailyRecord* record = data.Find(day);
  return record && record->solved;
}

void DailyStore::Load() {
  auto& storage = engine::Engine::Get().storage();
  auto text = storage.Latest(path());
  if (!text) return;
  auto json = engine::ParseJson(*text);
  int damaged = 0;
  // Passing the counter lets the readable days through when others are damaged.
  auto loaded = json ? DailyDataFromJson(*json, &damaged) : std::nullopt;
  if (!loaded || damaged > 0) {
    std::string where = storage.KeepAsideSaying(path());
    if (!loaded) {
      engine::Log("Daily file could not be read; starting fresh, " + where);
      return;
    }
    engine::Log("Daily file had " + std::to_string(damaged) + " damaged day(s), now dropped; the others are kept, " +
                where);
  }
  data = std::move(*loaded);
}

namespace {
std::string Cannot() { return "Daily progress cannot be saved to " + DailyStore::path() + "; the game goes on and tries again"; }
std::string Again() { return "Daily progress is saved again in " + DailyStore::path(); }
}  // namespace

void DailyStore::Save() {
  engine::Engine::Get().storage().WriteSaying(path(), engine::DumpCompact(ToJson(data)), Cannot(), Again());
}

void DailyStore::Changed() {
  // The function reads data when it is called, not now, so it needs this store to be alive then.
  engine::Engine::Get().storage().WriteSoon(path(), [this] { return engine::DumpCompact(ToJson(data)); }, Cannot(),
                                            Again());
}
