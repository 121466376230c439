// Integer and float values by text key, each read with a default. Every write that changes a value
// is persisted at once (atomic replace of "prefs.json" in the data folder); nothing is cached by
// callers. A damaged file behaves as an empty store and is kept aside as "prefs.json.damaged".
#pragma once
#include <map>
#include <string>
#include <variant>

namespace engine {

class Storage;

class Preferences {
 public:
  explicit Preferences(const Storage& storage);
  int GetInt(const std::string& key, int defaultValue) const;
  float GetFloat(const std::string& key, float defaultValue) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  std::string path() const;

 private:
  void Load();
  void Persist();
  const Storage& storage_;
  std::map<std::string, std::variant<int, float>> values_;
  bool persisted_ = true;  // the file holds values_
};

}  // namespace engine
