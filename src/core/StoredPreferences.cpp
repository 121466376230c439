/*
 * Passes preference reads and writes to the engine's store, adding the table's default to each
 * read.
 */
#include "core/StoredPreferences.h"

#include "engine/Engine.h"

// A linear search comparing text, since `key` is a string and the table holds C strings; null
// means the key is not in the table.
const PrefEntry* StoredPreferences::Find(const std::string& key) {
  for (auto& e : kTable)
    if (key == e.key) return &e;
  return nullptr;
}

int StoredPreferences::GetInt(const std::string& key) {
  const PrefEntry* e = Find(key);
  // Defaults are kept as float, hence the cast.
  return engine::Engine::Get().prefs().GetInt(key, e ? static_cast<int>(e->defaultValue) : 0);
}

void StoredPreferences::SetInt(const std::string& key, int value) { engine::Engine::Get().prefs().SetInt(key, value); }

float StoredPreferences::GetFloat(const std::string& key) {
  const PrefEntry* e = Find(key);
  return engine::Engine::Get().prefs().GetFloat(key, e ? e->defaultValue : 0.0f);
}

void StoredPreferences::SetFloat(const std::string& key, float value) {
  engine::Engine::Get().prefs().SetFloat(key, value);
}
