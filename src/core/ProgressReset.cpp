#include "core/ProgressReset.h"

#include <cstdio>

#include "core/DailyStore.h"
#include "core/SavingManager.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "core/TypedLetters.h"
#include "engine/Calendar.h"
#include "engine/Engine.h"

namespace {

std::string BackupFolder(const engine::Storage& storage, const engine::WallClock& now) {
  const int64_t local = now.unixSeconds + int64_t{now.utcOffsetMinutes} * 60;
  const int64_t second = ((local % 86400) + 86400) % 86400;
  char time[16];
  std::snprintf(time, sizeof time, "%02d%02d%02d", static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                static_cast<int>(second % 60));
  const std::string day = engine::IsoDate(engine::DateOfDay(engine::LocalDay(now)));
  const std::string base = storage.persistentDataPath() + "/backup-" + day + "-" + time;
  // Two resets within a second keep both backups.
  auto taken = [&](const std::string& folder) {
    for (const char* name : ProgressReset::kFiles)
      if (storage.Exists(folder + "/" + name)) return true;
    return false;
  };
  std::string folder = base;
  for (int n = 2; taken(folder); ++n) folder = base + "-" + std::to_string(n);
  return folder;
}

}  // namespace

std::optional<std::string> ProgressReset::Run() {
  engine::Engine& engine = engine::Engine::Get();
  const engine::Storage& storage = engine.storage();
  const std::string folder = BackupFolder(storage, engine.platform().WallTime());
  // The backup is on disk before anything is emptied: the frame's saves so far land first, then
  // each copy is written at once, outside the frame's batch, so that a failed one is known now.
  const bool batching = storage.batching();
  storage.CommitBatch();
  storage.Settle();
  bool backedUp = true;
  for (const char* name : kFiles) {
    // What a store would load: a write that failed is still the player's.
    auto text = storage.Latest(storage.persistentDataPath() + "/" + name);
    if (text && !storage.WriteAllAtomic(folder + "/" + name, *text)) {
      backedUp = false;
      break;
    }
  }
  if (batching) storage.BeginBatch();
  if (!backedUp) {
    engine::Log("Progress was not reset: its backup could not be written to " + folder);
    return std::nullopt;
  }
  SavingManager* progress = SavingManager::Instance();
  progress->data = progress->_default;
  progress->Save();
  DailyStore* daily = DailyStore::Instance();
  daily->data = {};
  daily->Save();
  Statistics::Instance()->Clear();
  TypedLetters::Instance()->Clear();
  for (const PrefEntry& entry : StoredPreferences::Entries()) {
    if (std::string(entry.key) == pref::Sound || std::string(entry.key) == pref::Haptic) continue;
    if (entry.type == PrefType::Int)
      StoredPreferences::SetInt(entry.key, static_cast<int>(entry.defaultValue));
    else
      StoredPreferences::SetFloat(entry.key, entry.defaultValue);
  }
  return folder;
}
