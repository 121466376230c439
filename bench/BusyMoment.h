// The busiest moment of play, for the frame-cost measurements: a ten-row puzzle of seven-letter
// words that share their letters, where the reveal-word power-up solves a row. In the frames that
// follow, the row's correct sequence flips its tiles with bursts, every one of its letters jumps to
// another row (grow, fly, shrink tweens), the camera glides to the row and the rows are saved.
//
// A BusyMoment owns its Engine (data folder given by the caller, which removes it) and leaves it
// settled on the puzzle with the power-up armed; Frame(i) steps frame i of the moment: 0 presses
// the row's first tile, 1 releases it (the tap lands), the rest run what it set off. Main thread.
#pragma once
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "board/WordManager.h"
#include "board/WordScript.h"
#include "core/StoredPreferences.h"
#include "driver/HeadlessDriver.h"
#include "scenes/Scenes.h"

class BusyMoment {
 public:
  static constexpr int kFrames = 60;  // one second: every jump has started and most have landed
  static constexpr int kRow = 3;      // "eastern": all seven letters have somewhere to jump

  // Writes the bench pack into dataDir, opens the ten-row puzzle (the seventh, where the
  // power-up is unlocked), settles for a second and arms the power-up. `eachFrame` runs after
  // every settling frame (a renderer draws them, so that its text is warm as in play).
  explicit BusyMoment(const std::string& dataDir, const std::function<void(engine::Engine&)>& eachFrame = {}) {
    std::string pack = dataDir + "/ten-rows.json";
    std::ofstream(pack) << PackText();
    platform_ = std::make_unique<engine::NullPlatform>(dataDir);
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{*platform_, WORDSPINE_ASSETS_DIR, 7});
    engine_->logger().SetSink([](const std::string&) {});
    RegisterWordspineScenes(*engine_, SceneOptions{pack});
    engine_->prefs().SetInt(pref::PuzzleIndex, kPuzzles - 1);
    engine_->prefs().SetInt(pref::Coin, 100);
    engine_->LoadScene(2);
    driver_ = std::make_unique<HeadlessDriver>(*engine_);
    auto settle = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        engine_->Step(HeadlessDriver::kFrame);
        if (eachFrame) eachFrame(*engine_);
      }
    };
    settle(60);
    engine::Vector2 button = driver_->ButtonPoint("PowerUp.UnlockWord");
    engine_->input().QueuePointerDown(button);
    settle(1);
    engine_->input().QueuePointerUp(button);
    settle(30);
    tap_ = driver_->TileScreenPoint(kRow, 0);
  }

  engine::Engine& engine() { return *engine_; }

  void Frame(int i) {
    if (i == 0) {
      engine_->input().QueuePointerMove(tap_);
      engine_->input().QueuePointerDown(tap_);
    } else if (i == 1) {
      engine_->input().QueuePointerUp(tap_);
    }
    engine_->Step(HeadlessDriver::kFrame);
    engine::Scene& scene = *engine_->scene();
    maxTweens_ = std::max(maxTweens_, scene.pendingTweens());
    size_t jumping = 0;
    for (auto* root : scene.roots()) jumping += root->name == "JumpingTile";
    maxJumping_ = std::max(maxJumping_, jumping);
  }

  // After the moment: did the tap solve the row and send its letters flying?
  bool Happened() const {
    auto* words = engine_->scene()->FindObjectOfType<WordManager>();
    return words && words->_words.size() == 10 && words->GetWord(kRow)->IsSolved() && maxJumping_ >= 5;
  }
  size_t maxTweens() const { return maxTweens_; }
  size_t maxJumping() const { return maxJumping_; }

 private:
  static constexpr int kPuzzles = 7;

  // Seven copies of one ten-row puzzle: the reveal-word power-up unlocks at the seventh.
  static std::string PackText() {
    const char* rows[10][2] = {{"ratings", "3"}, {"retains", "5"}, {"starter", "1"}, {"eastern", "0"},
                               {"retinas", "0"}, {"strains", "0"}, {"trainee", "0"}, {"artists", "0"},
                               {"tenants", "0"}, {"earnest", "0"}};
    std::string crossWords;
    for (auto& r : rows)
      crossWords += std::string(crossWords.empty() ? "" : ",") + "{\"word\":\"" + r[0] +
                    "\",\"clue\":\"bench row\",\"index\":" + r[1] + "}";
    std::string out = "{\"levelContainers\":[";
    for (int p = 1; p <= kPuzzles; ++p)
      out += std::string(p > 1 ? "," : "") + "{\"name\":\"" + std::to_string(p) +
             ",interstate\",\"verticalWord\":\"interstate\",\"crossWords\":[" + crossWords + "]}";
    return out + "]}";
  }

  std::unique_ptr<engine::NullPlatform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<HeadlessDriver> driver_;
  engine::Vector2 tap_;
  size_t maxTweens_ = 0, maxJumping_ = 0;
};
