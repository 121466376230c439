#include "core/DailyStore.h"

#include "engine/Engine.h"

std::string DailyStore::path() { return engine::Engine::Get().storage().persistentDataPath() + "/daily.txt"; }

int64_t DailyStore::Today() { return engine::LocalDay(engine::Engine::Get().platform().WallTime()); }

bool DailyStore::Playable(int64_t day) {
  int64_t today = Today();
  return day <= today && day >= today - kArchiveDays;
}

bool DailyStore::Solved(int64_t day) const {
  const DailyRecord* record = data.Find(day);
  return record && record->solved;
}

void DailyStore::Load() {
  auto& storage = engine::Engine::Get().storage();
  auto text = storage.Unsaved(path());
  if (!text && !storage.Exists(path())) return;
  if (!text) text = storage.ReadAll(path());
  auto json = text ? engine::ParseJson(*text) : std::nullopt;
  int damaged = 0;
  auto loaded = json ? DailyDataFromJson(*json, &damaged) : std::nullopt;
  if (!loaded || damaged > 0) {
    bool kept = storage.KeepAside(path());
    std::string where = kept ? "keeping it as " + path() + ".damaged" : "and it could not be kept aside";
    if (!loaded) {
      engine::Log("Daily file could not be read; starting fresh, " + where);
      return;
    }
    engine::Log("Daily file had " + std::to_string(damaged) + " damaged day(s), now dropped; the others are kept, " +
                where);
  }
  data = std::move(*loaded);
}

void DailyStore::Save() {
  auto& storage = engine::Engine::Get().storage();
  bool wasFailing = storage.Failing(path());
  if (storage.WriteAllAtomic(path(), engine::DumpCompact(ToJson(data)))) {
    if (wasFailing) engine::Log("Daily progress is saved again in " + path());
    return;
  }
  if (!wasFailing) engine::Log("Daily progress cannot be saved to " + path() + "; the game goes on and tries again");
}
