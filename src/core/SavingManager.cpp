#include "core/SavingManager.h"

#include "engine/Engine.h"

std::string SavingManager::path() {
  return engine::Engine::Get().storage().persistentDataPath() + "/dataOfLevels.txt";
}

void SavingManager::Load() {
  auto& storage = engine::Engine::Get().storage();
  // Progress that could not be written is still the player's: it goes on from there.
  auto text = storage.Latest(path());
  if (!text) return;
  auto json = engine::ParseJson(*text);
  int damaged = 0;
  auto loaded = json ? PlayerDataFromJson(*json, &damaged) : std::nullopt;
  if (!loaded || damaged > 0) {
    // Keep the player's file instead of overwriting it at the next save.
    std::string where = storage.KeepAsideSaying(path());
    if (!loaded) {
      engine::Log("Save file could not be read; starting fresh, " + where);
      return;
    }
    engine::Log("Save file had " + std::to_string(damaged) + " damaged puzzle record(s), now empty; the others are kept, " +
                where);
  }
  data = std::move(*loaded);
}

namespace {
// Play goes on; the whole record is written again at the next save.
std::string Cannot() {
  return "Progress cannot be saved to " + SavingManager::path() + "; the game goes on and tries again at the next save";
}
std::string Again() { return "Progress is saved again in " + SavingManager::path(); }
}  // namespace

void SavingManager::Write(const PlayerData& record) {
  engine::Engine::Get().storage().WriteSaying(path(), engine::DumpCompact(ToJson(record)), Cannot(), Again());
}

void SavingManager::Save() {
  engine::Engine::Get().storage().WriteSaying(path(), text_(data), Cannot(), Again());
}

void SavingManager::Changed() {
  engine::Engine::Get().storage().WriteSoon(path(), [this] { return text_(data); }, Cannot(), Again());
}

void SavingManager::Clear() { Write(PlayerData{}); }

LevelProggress* SavingManager::ProgressAt(int index) {
  if (index < 0 || index >= static_cast<int>(data.levelProggress.size())) return nullptr;
  return &data.levelProggress[index];
}

void SavingManager::Awake() {
  Load();
  if (data.levelProggress.size() <= 1) data.levelProggress = _default.levelProggress;
  // A shorter list than the authored puzzles is padded, so that no puzzle index reads past it.
  while (data.levelProggress.size() < _default.levelProggress.size()) data.levelProggress.emplace_back();
}

void SavingManager::OnDestroy() { Save(); }
