// Integer and float values by text key, each read with a default. Every write that changes a value
// is persisted (atomic replace of "prefs.json" in the data folder, with the rest of the frame's
// saves); nothing is cached by callers. A file that does not parse behaves as an empty store and
// is kept aside as "prefs.json.damaged"; a value that is not a number the store can hold costs
// only its key; a file that cannot be read is left alone and the values live in memory.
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
