// The game scene (index 2, and as the daily scene 4): the board camera, the services, the level builder with the row and tile
// templates, the keyboard and clue strip, and the in-game screen. Also the pieces the tutorial's
// launch scene shares with it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "content/LevelData.h"
#include "core/PowerUps.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "scenes/GameScreen.h"

class InputManager;
class KeyboardManger;
class CameraController;
class CameraScroll;
class GameManager;

namespace tuning {
constexpr float kColumnSpacing = 1.1f;   // world units between letter columns (row and builder alike)
constexpr float kRowSpacing = -1.25f;    // rows stack downwards
constexpr float kTileSize = 1.0f;
constexpr float kLetterSize = 0.62f;
constexpr float kJumpTime = 0.5f;
constexpr float kCameraBorder = 5.0f;    // added to the zoomed-out view at the end
constexpr float kRowMargin = 0.8f;       // an outer tile's centre to the edge of the board's view
// The camera's half-height bounds: tiles never grow past about 150 canvas units, and a board
// taller than 8 rows scrolls rather than shrinking its tiles further.
constexpr float kSmallestView = 6.4f, kLargestView = 14.5f;
constexpr float kBurstTime = 0.6f;
}  // namespace tuning

// What the board part of a scene consists of, for the scene that builds it.
struct BoardParts {
  GameManager* game = nullptr;
  InputManager* input = nullptr;
  KeyboardManger* keyboard = nullptr;
  CameraController* cameraController = nullptr;
  CameraScroll* cameraScroll = nullptr;
  engine::GameObject* canvas = nullptr;
  GameScreen screen;
};

class TileScript;
class WordScript;

engine::Template<TileScript> TileTemplate();
engine::Template<TileScript> JumpingTileTemplate();
engine::Template<WordScript> RowTemplate();

// Places the camera, services, in-game screen, keyboard and clue strip shared by the game and
// launch scenes.
// `saveData` is the progress store's switch; `puzzleCount` sizes its default list.
BoardParts BuildBoard(engine::Scene& scene, bool saveData, size_t puzzleCount);

void BuildGameScene(engine::Scene& scene, const LevelData& pack);

// The game scene replaying the solved puzzle at PuzzleIndex from empty rows (GameManager::replay).
void BuildReplayScene(engine::Scene& scene, const LevelData& pack);

// The daily puzzle of a calendar day.
using DailySource = std::function<LevelConteiner(int64_t day)>;

// The game scene on a daily puzzle: the day stored under pref::DailyDay when it can still be
// played (today or the archive), else today's; its progress kept by a DailyStore.
void BuildDailyScene(engine::Scene& scene, const LevelData& pack, const DailySource& puzzleOf);
