/*
 * Builds a live engine over a scratch folder and drives it for a fuzz target. The constructor
 * writes the input's files and starts the engine; RegisterScenes must return true before Play
 * loads one of the game's scenes, and Read fetches what a run left behind.
 */
#include "FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "scenes/Scenes.h"

namespace {

// Read once per process: every input starts from the same shipped text without the file reads.
const std::string& Shipped(const std::string& name) {
  static std::map<std::string, std::string> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  std::ifstream in(std::string(WORDSPINE_ASSETS_DIR) + "/" + name + ".json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The returned reference stays valid as later names are added, since a map never moves its
  // elements.
  return cache[name] = text.str();
}

}  // namespace

FuzzGame::FuzzGame(const Content& content) : content_(content) {
  // Written before the engine exists, so they are in place however early it reads them.
  for (auto& [name, text] : content.files) std::ofstream(path(name), std::ios::binary) << text;
  // Members are destroyed in reverse: driver, engine, platform, then folder.
  platform_ = std::make_unique<engine::NullPlatform>(folder_.path().string());
  engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{*platform_, WORDSPINE_ASSETS_DIR, 1});
  engine_->logger().SetSink([](const std::string&) {});
  driver_ = std::make_unique<HeadlessDriver>(*engine_);
}

std::optional<std::string> FuzzGame::Read(const std::string& name) const { return engine_->storage().ReadAll(path(name)); }

bool FuzzGame::RegisterScenes() {
  engine_->resources().Register("levels", content_.pack.value_or(Shipped("levels")));
  engine_->resources().Register("tutorial", content_.tutorial.value_or(Shipped("tutorial")));
  try {
    RegisterWordspineScenes(*engine_, SceneOptions{});
  } catch (const std::runtime_error&) {
    return false;  // refused with a message, as the game refuses a pack it cannot play
  }
  return true;
}

void FuzzGame::Play(int scene, double seconds) {
  engine_->LoadScene(scene);
  driver_->Wait(seconds);
}

void FuzzGame::Require(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
  std::abort();
}
