/*
 * Puts a table of defaults and ranges in front of the engine's preference store. A read looks up
 * its key, supplies the default and clamps the result; a write passes through unchanged, so a
 * value out of range is corrected at each read and not in the store.
 */
#include "core/StoredPreferences.h"

#include "core/PowerUps.h"
#include "engine/Engine.h"

const std::vector<PrefEntry>& StoredPreferences::Entries() {
  // Built once, on first use. Find hands out pointers into it, so it must not change afterwards.
  static const std::vector<PrefEntry> entries = [] {
    std::vector<PrefEntry> all(kTable.begin(), kTable.end());
    for (const PowerUpKind& kind : PowerUps()) all.push_back({kind.key, PrefType::Int, 0, 0});
    return all;
  }();
  return entries;
}

const PrefEntry* StoredPreferences::Find(const std::string& key) {
  for (auto& e : Entries())
    if (key == e.key) return &e;
  return nullptr;
}

int StoredPreferences::GetInt(const std::string& key) {
  const PrefEntry* e = Find(key);
  int value = engine::Engine::Get().prefs().GetInt(key, e ? static_cast<int>(e->defaultValue) : 0);
  // A limit is cast only when an int lies beyond it, so the huge kAny never is.
  if (e && value < e->lowest) return static_cast<int>(e->lowest);
  if (e && value > e->highest) return static_cast<int>(e->highest);
  return value;
}

void StoredPreferences::SetInt(const std::string& key, int value) { engine::Engine::Get().prefs().SetInt(key, value); }

float StoredPreferences::GetFloat(const std::string& key) {
  const PrefEntry* e = Find(key);
  float value = engine::Engine::Get().prefs().GetFloat(key, e ? e->defaultValue : 0.0f);
  // Not a number is outside every range: the default.
  if (e && !(value >= e->lowest && value <= e->highest))
    return value < e->lowest ? e->lowest : value > e->highest ? e->highest : e->defaultValue;
  return value;
}

void StoredPreferences::SetFloat(const std::string& key, float value) {
  engine::Engine::Get().prefs().SetFloat(key, value);
}
