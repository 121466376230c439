// A game scene built from a small pack, played through the headless driver the way a player
// plays: taps through the ray casts, presses on the on-screen keys.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "board/TileScript.h"
#include "board/WordManager.h"
#include "board/WordScript.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "core/StoredPreferences.h"
#include "driver/HeadlessDriver.h"
#include "engine/Ui.h"
#include "input/CameraController.h"
#include "input/InputManager.h"
#include "scenes/GameScene.h"
#include "scenes/Layout.h"

struct RowSpec {
  std::string word;
  int index;
};

inline LevelConteiner MakePuzzle(const std::string& name, const std::vector<RowSpec>& rows) {
  LevelConteiner level(name);
  for (auto& r : rows) {
    level.crossWords->emplace_back(r.word, "clue for " + r.word, r.index);
    level.verticalWord += r.word[r.index];
  }
  return level;
}

class GameTest : public EngineTest {
 protected:
  LevelData pack;
  std::unique_ptr<HeadlessDriver> driver;

  void SetUp() override {
    EngineTest::SetUp();
    pack.levelContainers = {MakePuzzle("1,sat", {{"sun", 0}, {"cat", 1}, {"tea", 0}}),
                            MakePuzzle("2,ace", {{"apple", 0}, {"city", 0}, {"seat", 1}})};
  }
  // Opens the game scene on `puzzle` and steps past its first selection (0.5 s).
  void Open(int puzzle = 0, bool settle = true) {
    StoredPreferences::SetInt(pref::PuzzleIndex, puzzle);
    engine().RegisterScene(2, [this](engine::Scene& s) { BuildGameScene(s, pack); });
    engine().RegisterScene(1, [](engine::Scene&) {});
    engine().LoadScene(2);
    driver = std::make_unique<HeadlessDriver>(engine());
    driver->Frames(1);
    if (settle) driver->Wait(1.0);
  }
  void StartOver(uint64_t seed) {
    driver.reset();
    EngineTest::StartOver(seed);
  }
  void Reopen(int puzzle = 0) {
    engine().LoadScene(1);
    driver->Frames(1);
    Open(puzzle);
  }
  WordManager* words() { return engine().scene()->FindObjectOfType<WordManager>(); }
  InputManager* input() { return engine().scene()->FindObjectOfType<InputManager>(); }
  GameManager* game() { return engine().scene()->FindObjectOfType<GameManager>(); }
  engine::Camera* Camera() { return engine::Camera::main(); }
  CameraController* framing() { return engine().scene()->FindObjectOfType<CameraController>(); }
  // Whether a point of the canvas lies where the board is seen, between the power-ups and the strip,
  // with a tile's half height to spare.
  static bool InBoardView(engine::Vector2 p) {
    return p.y >= layout::kPowerUpTop + kTileHalf && p.y <= engine::CanvasHeight() - layout::kStripBottomDepth - kTileHalf;
  }
  static constexpr float kTileHalf = 30;
  WordScript* Row(int r) { return words()->_words.at(r); }
  TileScript* Tile(int r, int c) { return Row(r)->wordTiles.at(c); }
  std::string Shown(int r) { return driver->Dump()["rows"][r]["shown"]; }
  int Cursor(int r) { return driver->Dump()["rows"][r]["cursor"]; }
  int Selected() { return driver->Dump()["selected"]; }
  // Timelines: Mark() sets t = 0 at the current frame; At(t, fn) steps 1/60 s frames until t
  // seconds after the mark, then runs fn.
  void Mark() { mark_ = engine().preciseTime(); }
  void At(double t, const std::function<void()>& check) {
    driver->Wait(mark_ + t - engine().preciseTime());
    check();
  }
  // Presses the key for `letter` and marks the frame in which its click lands.
  void PressAndMark(const std::string& letter) {
    engine::Vector2 p = driver->ButtonPoint("Key." + letter);
    engine().input().QueuePointerDown(p);
    driver->Frames(1);
    engine().input().QueuePointerUp(p);
    driver->Frames(1);
    Mark();
  }

 private:
  double mark_ = 0;
};
