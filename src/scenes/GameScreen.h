// Builds the in-game screen of the game scene (and of the tutorial's launch scene) under a
// canvas: the top bar (home, "PUZZLE n", coins), the puzzle strip, the power-up buttons (one per
// row of the table in core/PowerUps.h) with their hint panel and locked message, and the
// game-over panel with the gift, the coins of the puzzle, the vertical word and the next, restart,
// home and continue buttons (a daily's: home and share, with its short confirmation). The scene owns
// everything built; the returned pointers (the controls a builder wires further among them) live as
// long as the scene. Built panel by panel, in paint order; `ui` subscribes to the game's lists at
// its start (the locked buttons name GameManager::levelToUnlock). Scene builders call it while
// building and put the keyboard and the clue strip under `controls` (in `inGamePanel`) so that the
// game-over panel replaces them. The band between the power-ups and the strip stays free for the
// board behind the canvas.
#pragma once
#include <array>

#include "core/PowerUps.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class SideDock;
}  // namespace engine
class LevelDisplay;
class PoweUpDisplay;
class UiManager;

struct GameScreen {
  UiManager* ui = nullptr;
  // In power-up table order; `lockedPresses` are the lock overlays' buttons.
  std::array<PoweUpDisplay*, kPowerUpCount> powerUps{};
  std::array<engine::Button*, kPowerUpCount> lockedPresses{};
  engine::Button* home = nullptr;  // the top bar's
  // Drawn over the clue strip, which the scene adds after it: the scene raises it once the strip is in.
  engine::GameObject* powerUpHint = nullptr;
  LevelDisplay* strip = nullptr;
  engine::GameObject* inGamePanel = nullptr;
  // Under the in-game panel: the power-ups' band and below, where the scene puts the keyboard and the
  // clue strip; docked beside the board on a landscape screen.
  engine::SideDock* controls = nullptr;
  // The game-over panel's ways on.
  engine::Button* next = nullptr;
  engine::Button* restart = nullptr;
  engine::Button* gameOverHome = nullptr;
  engine::Button* continueButton = nullptr;
  engine::Button* share = nullptr;  // a daily's, in NEXT PUZZLE's place
};

GameScreen BuildGameScreen(engine::Scene& scene, engine::GameObject& canvas);
