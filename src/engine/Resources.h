// Text resources by name: looked up in the assets folder as NAME, NAME.txt or NAME.json, or
// registered in memory (tests, embedded data), then asked of the fallback when one is set (the
// page fetches the files it does not carry when they are first read). Returns empty when there
// is none.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Resources {
 public:
  explicit Resources(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> LoadText(const std::string& name) const;
  void Register(const std::string& name, std::string text) { memory_[name] = std::move(text); }
  using Fallback = std::function<std::optional<std::string>(const std::string& name)>;
  void SetFallback(Fallback fallback) { fallback_ = std::move(fallback); }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::map<std::string, std::string> memory_;
  Fallback fallback_;
};

}  // namespace engine
