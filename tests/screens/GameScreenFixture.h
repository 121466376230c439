// A scene holding only what the in-game screen needs: the progress store, a GameManager with the
// puzzle on the board, and the screen itself on a canvas.
#pragma once
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "core/StoredPreferences.h"
#include "scenes/GameScreen.h"
#include "scenes/UiBuilder.h"
#include "screens/PoweUpDisplay.h"
#include "screens/ScreenTest.h"
#include "screens/UiManager.h"

class GameScreenTest : public ScreenTest {
 protected:
  std::vector<LevelProggress> progress = std::vector<LevelProggress>(20);
  LevelConteiner puzzle = Puzzle("1,sable", "sable");
  GameManager* gm = nullptr;
  GameScreen screen;

  static LevelConteiner Puzzle(const std::string& name, const std::string& verticalWord) {
    LevelConteiner level(name);
    level.verticalWord = verticalWord;
    return level;
  }

  // Opens the scene on `puzzleIndex` and runs its first frame (the screen's start).
  void Open(int puzzleIndex) {
    StoredPreferences::SetInt(pref::PuzzleIndex, puzzleIndex);
    engine().RegisterScene(2, [this](engine::Scene& s) {
      s.CreateObject("SavingManager").AddComponent<SavingManager>([this](SavingManager& m) {
        m.saveData = true;
        m._default.levelProggress = progress;
      });
      gm = &s.CreateObject("GameManager").AddComponent<GameManager>([this](GameManager& g) {
        g.levelToUnlock = {0, 2, 4, 6};
        g.SetCurrentLevel(puzzle);
      });
      screen = BuildGameScreen(s, ui::MakeCanvas(s, "GameCanvas"));
    });
    engine().RegisterScene(1, [](engine::Scene&) {});
    Load(2);
  }
  size_t TileCount() { return Object("VerticalWord").children().size(); }
};
