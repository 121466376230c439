#include "core/SavingManager.h"

#include "engine/Engine.h"

std::string SavingManager::path() {
  return engine::Engine::Get().storage().persistentDataPath() + "/dataOfLevels.txt";
}

void SavingManager::Load() {
  auto& storage = engine::Engine::Get().storage();
  if (!storage.Exists(path())) return;
  auto text = storage.ReadAll(path());
  auto json = text ? engine::ParseJson(*text) : std::nullopt;
  auto loaded = json ? PlayerDataFromJson(*json) : std::nullopt;
  if (!loaded) {
    // Keep the player's file instead of overwriting it at the next save.
    storage.KeepAside(path());
    engine::Log("Save file could not be read; starting fresh and keeping it as " + path() + ".damaged");
    return;
  }
  data = std::move(*loaded);
}

void SavingManager::Save() {
  engine::Engine::Get().storage().WriteAllAtomic(path(), engine::DumpCompact(ToJson(data)));
}

void SavingManager::Clear() {
  engine::Engine::Get().storage().WriteAllAtomic(path(), engine::DumpCompact(ToJson(PlayerData{})));
}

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
