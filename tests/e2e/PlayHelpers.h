// Player actions shared by the end-to-end tests.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "content/LevelPack.h"
#include "engine/Json.h"
#include "driver/HeadlessDriver.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

inline LevelData ShippedPack() {
  std::ifstream in(std::string(WORDSPINE_ASSETS_DIR) + "/levels.json");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<PackProblem> problems;
  return LevelPack::Parse(text.str(), problems).value();
}

// True when the active UI holds an object whose path ends with `name`.
inline bool Showing(const engine::Json& dump, const std::string& name) {
  for (auto& entry : dump["ui"]) {
    std::string path = entry["name"];
    if (path == name || (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                         path[path.size() - name.size() - 1] == '/'))
      return true;
  }
  return false;
}

inline engine::Json UiEntry(const engine::Json& dump, const std::string& name) {
  for (auto& entry : dump["ui"])
    if (entry["name"] == name) return entry;
  return engine::Json{};
}

// Every button of the scene that is up, whether pressable or not.
inline std::vector<engine::Button*> ActiveButtons(engine::Scene& scene) {
  std::vector<engine::Button*> out;
  for (engine::GameObject* root : scene.roots())
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>()) out.push_back(b);
  return out;
}
