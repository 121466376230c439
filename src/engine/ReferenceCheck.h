// The references a scene must give a component (another object, a text to write into, a panel to
// show), checked once the scene is built, before its first frame: a component lists them in
// Component::CheckReferences and the check names every one left empty, so that a builder that
// forgot one fails at once with the names instead of crashing later in play. The check runs in
// builds with WORDSPINE_CHECKS (every build but Release and MinSizeRel); elsewhere it costs nothing.
// Made by the Engine for each scene it builds; main thread.
#pragma once
#include <string>
#include <vector>

namespace engine {

class ReferenceCheck {
 public:
  explicit ReferenceCheck(std::string owner) : owner_(std::move(owner)) {}
  void Require(const void* reference, const char* name) {
    if (!reference) missing_.push_back(owner_ + "." + name);
  }
  template <class List>
  void RequireEach(const List& references, const char* name) {
    for (const auto* r : references) Require(r, name);
  }
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::string owner_;
  std::vector<std::string> missing_;
};

}  // namespace engine
