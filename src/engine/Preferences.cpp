#include "engine/Preferences.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {

namespace {
// A number that the store's int or float cannot hold (a huge or infinite one in a hand-edited or
// damaged file) is dropped, so that its key reads its default; written back, it would poison the
// whole file.
std::optional<std::variant<int, float>> Representable(const Json& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<unsigned long long>();
    if (u <= static_cast<unsigned long long>(INT_MAX)) return static_cast<int>(u);
    return std::nullopt;
  }
  if (v.is_number_integer()) {
    auto i = v.get<long long>();
    if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
    return std::nullopt;
  }
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
  return static_cast<float>(d);
}
}  // namespace

Preferences::Preferences(const Storage& storage) : storage_(storage) { Load(); }

std::string Preferences::path() const { return storage_.persistentDataPath() + "/prefs.json"; }

void Preferences::Load() {
  // An unreadable file yields nothing here and stays as it is: the values live in memory.
  auto text = storage_.Latest(path());
  if (!text) return;
  auto json = ParseJson(*text);
  if (!json || !json->is_object()) {
    bool kept = storage_.KeepAside(path());
    Log("Preferences file was damaged; starting from defaults and " +
        (kept ? "keeping it aside as " + path() + ".damaged" : std::string("it could not be kept aside")));
    return;
  }
  // One bad value costs only its own key, which then reads its default.
  int dropped = 0;
  for (auto& [key, v] : json->items()) {
    auto value = v.is_number() ? Representable(v) : std::nullopt;
    if (value) values_[key] = *value;
    else ++dropped;
  }
  if (dropped > 0)
    Log("Preferences file had " + std::to_string(dropped) + " unusable value(s); those keys read their defaults");
}

void Preferences::Persist() {
  Json json = Json::object();
  for (auto& [key, v] : values_) {
    if (std::holds_alternative<int>(v)) json[key] = std::get<int>(v);
    else if (std::isfinite(std::get<float>(v))) json[key] = static_cast<double>(std::get<float>(v));
    // JSON has no infinity or not-a-number: such a value lives in memory only.
  }
  // Floats are written with a decimal point so that they read back as floats. A failure is said
  // once; the values stay in memory and every later change tries again.
  persisted_ = storage_.WriteSaying(path(), DumpCompact(json),
                                    "Settings cannot be saved to " + path() + "; they are kept until the next try",
                                    "Settings are saved again in " + path());
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
  return std::get<int>(it->second);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<float>(it->second)) return defaultValue;
  return std::get<float>(it->second);
}

// Writing the value the file already holds would only cost a flush (the game does so several
// times while it starts), so that write is skipped; after a failed write every write goes out.
void Preferences::SetInt(const std::string& key, int value) {
  auto it = values_.find(key);
  if (persisted_ && it != values_.end() && it->second == std::variant<int, float>(value)) return;
  values_[key] = value;
  Persist();
}

void Preferences::SetFloat(const std::string& key, float value) {
  auto it = values_.find(key);
  if (persisted_ && it != values_.end() && it->second == std::variant<int, float>(value)) return;
  values_[key] = value;
  Persist();
}

}  // namespace engine
