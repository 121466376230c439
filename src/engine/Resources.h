// Text resources by name: looked up in the assets folder as NAME, NAME.txt or NAME.json, or
// registered in memory (tests, embedded data). Returns empty when there is none.
#pragma once
#include <map>
#include <optional>
#include <string>

namespace engine {

class Resources {
 public:
  explicit Resources(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> LoadText(const std::string& name) const;
  void Register(const std::string& name, std::string text) { memory_[name] = std::move(text); }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::map<std::string, std::string> memory_;
};

}  // namespace engine
