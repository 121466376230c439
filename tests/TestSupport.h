// Shared test fixture: a running Engine on a null platform over a fresh temporary data folder,
// with captured log lines, recorded sounds, haptic requests, analytics reports and announcements.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"

using RecordingAnalytics = engine::RecordingAnalytics;

// A whole file's bytes, empty when it cannot be read (for shipped files the tests compare).
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class EngineTest : public ::testing::Test {
 public:
  static std::string MakeTempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "wordspine-test-XXXXXX").string();
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back(0);
    return mkdtemp(buf.data());
  }

 protected:
  EngineTest() : dataDir(MakeTempDir()) {}
  ~EngineTest() override {
    engine_.reset();
    platform_.reset();
    std::filesystem::remove_all(dataDir);
  }

  void StartEngine(uint64_t seed = 1) {
    platform_ = std::make_unique<engine::NullPlatform>(dataDir);
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{*platform_, WORDSPINE_ASSETS_DIR, seed});
    engine_->logger().SetSink([this](const std::string& line) { logs.push_back(line); });
    sounds = &platform_->sounds;
    analytics = &platform_->reports;
    haptics = &platform_->haptic;
    announcements = &platform_->announcements;
  }
  void SetUp() override { StartEngine(); }
  // Throws the current engine away and starts a new one over the same data folder (a relaunch).
  void Relaunch() {
    engine_.reset();
    StartEngine();
  }

  // Starts again from nothing: a new engine over an emptied data folder, its random stream at
  // `seed`, so that a rule of chance can be played out at many seeds in one test.
  void StartOver(uint64_t seed) {
    engine_.reset();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    logs.clear();
    StartEngine(seed);
  }

  engine::Engine& engine() { return *engine_; }
  // Loads an empty scene and steps into it, for tests that build their objects by hand.
  void OpenEmptyScene() {
    engine_->RegisterScene(0, [](engine::Scene&) {});
    engine_->LoadScene(0);
    Frames(1);
  }
  void Frames(int n, float dt = 1.0f / 60) { for (int i = 0; i < n; ++i) engine_->Step(dt); }
  // Steps 1/60 s frames until at least `seconds` more game time has passed.
  void RunFor(double seconds) {
    double end = engine_->preciseTime() + seconds - 1e-6;
    while (engine_->preciseTime() < end) engine_->Step(1.0f / 60);
  }
  bool Logged(const std::string& line) const {
    for (auto& l : logs) if (l == line) return true;
    return false;
  }
  std::string savePath() const { return dataDir + "/dataOfLevels.txt"; }

  std::string dataDir;
  std::vector<std::string> logs;
  engine::RecordingAudio* sounds = nullptr;
  RecordingAnalytics* analytics = nullptr;
  engine::RecordingHaptics* haptics = nullptr;
  std::vector<std::string>* announcements = nullptr;  // what a screen reader was told

 private:
  std::unique_ptr<engine::NullPlatform> platform_;
  std::unique_ptr<engine::Engine> engine_;
};
