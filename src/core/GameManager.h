// The game flow controller, one per scene: coins, the current puzzle and level (kept in stored
// preferences), the puzzle on the board, the armed power-up, the ending of a cleared puzzle, the
// analytics reports, and every scene change. `ui` and `_camera` are set by the scene; either may
// be absent (a created instance has only its defaults), and absent ones are skipped.
#pragma once
#include <array>

#include "content/LevelConteiner.h"
#include "core/Singleton.h"
#include "engine/CallbackList.h"
#include "engine/Sequence.h"

class UiManager;
class CameraController;

class GameManager : public Singleton<GameManager> {
 public:
  float endingTime = 1;
  int OnWordSubbmitCoin = 1;
  UiManager* ui = nullptr;
  bool IsUsingUnlockLetter = false;
  bool IsUsingUnlockWord = false;
  bool IsUsingUnlockRandom = false;
  bool IsUsingShowKeys = false;
  std::array<int, 4> levelToUnlock{};
  engine::CallbackList<> OnWordCorrectDone;
  engine::CallbackList<> OnPowerUpUsed;
  int win = 0;
  LevelConteiner _currentLevel;
  CameraController* _camera = nullptr;
  bool gameOver = false;

  int Coin() const;
  void SetCoin(int value);
  int PuzzleIndex() const;
  void SetPuzzleIndex(int value);
  int LevelIndex() const;
  void SetLevelIndex(int value);
  const LevelConteiner& currentLevel() const { return _currentLevel; }
  void SetCurrentLevel(const LevelConteiner& level) { _currentLevel = level; }

  void StartGame();
  void OnWordCorrect();
  void UnlockLetter() { IsUsingUnlockLetter = true; }
  void UnlockRandomLetters() { IsUsingUnlockRandom = true; }
  void UnlockWord() { IsUsingUnlockWord = true; }
  void ShowLetters() { IsUsingShowKeys = true; }
  void OnPowerUpUse();
  void ResetPowerUps();
  void OnLevelCleared();
  void LoadGame();
  void LoadMenu();
  void Restart();
  void NextLevel();
  static float ReMap(float value, float from1, float to1, float from2, float to2);
  int CalculateLevel() const;

  void Start() override;
  void OnApplicationQuit() override;

 private:
  engine::Sequence EndingSequence();
};
