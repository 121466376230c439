// One fuzz input's world: a scratch data folder, optionally seeded with files, and a running
// Engine over it with the game's scenes registered from the shipped pack (or a pack and a
// tutorial given as text). Owns both; everything goes when it does, so that inputs never see each
// other's state. Developer log lines are dropped. The fuzz targets make one per input; only one
// can live at a time, as only one Engine can.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/ScratchFolder.h"
#include "driver/HeadlessDriver.h"

class FuzzGame {
 public:
  struct Content {
    std::map<std::string, std::string> files;  // name in the data folder -> text
    std::optional<std::string> pack, tutorial;  // the shipped ones when absent
  };

  explicit FuzzGame(const Content& content);
  FuzzGame() : FuzzGame(Content{}) {}

  engine::Engine& engine() { return *engine_; }
  HeadlessDriver& driver() { return *driver_; }
  std::string path(const std::string& name) const { return (folder_.path() / name).string(); }
  std::optional<std::string> Read(const std::string& name) const;
  // Registers the game's scenes; false when the pack or the tutorial is refused.
  bool RegisterScenes();
  // Loads a scene and plays `seconds` of frames in it.
  void Play(int scene, double seconds);

  static std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }
  // A broken property is a crash to the fuzzer: prints what broke and aborts.
  static void Require(bool holds, const std::string& what);

 private:
  Content content_;
  engine::ScratchFolder folder_;
  std::unique_ptr<engine::NullPlatform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<HeadlessDriver> driver_;
};
