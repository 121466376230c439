// The game flow controller, one per scene: coins (the only writer of them), the current puzzle and
// level (kept in stored preferences), the puzzle on the board, the armed power-up, the ending of a
// cleared puzzle, the analytics reports, and every scene change. It tells what happened through
// its callback lists: the screen and the tutorial subscribe at their start, the game scene wires
// the board camera; a list nobody has joined does nothing.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "content/LevelConteiner.h"
#include "core/PlayerData.h"
#include "core/PowerUps.h"
#include "core/Singleton.h"
#include "engine/CallbackList.h"
#include "engine/Sequence.h"

struct DailyRecord;

class GameManager : public Singleton<GameManager> {
 public:
  float endingTime = 1;
  int OnWordSubbmitCoin = 1;
  // One armed flag per row of the power-up table; the named flags are views of it.
  std::array<bool, kPowerUpCount> armed{};
  bool& IsUsingUnlockLetter = armed[Slot(PowerUp::UnlockLetter)];
  bool& IsUsingUnlockWord = armed[Slot(PowerUp::UnlockWord)];
  bool& IsUsingUnlockRandom = armed[Slot(PowerUp::UnlockRandomLetters)];
  bool& IsUsingShowKeys = armed[Slot(PowerUp::ShowKeyboard)];
  // Puzzle index from which each power-up is available, in table order.
  std::array<int, kPowerUpCount> levelToUnlock{};
  engine::CallbackList<> OnWordCorrectDone;
  engine::CallbackList<> OnPowerUpUsed;
  // The coins changed: the counter and the power-up buttons show them.
  engine::CallbackList<> OnCoinsChanged;
  // Coins paid now whose flight to the counter starts later: the counter leaves them out until then.
  engine::CallbackList<int> OnCoinsOwed;
  // Every power-up was disarmed, used or reset (after OnPowerUpUsed): the hint closes.
  engine::CallbackList<> OnPowerUpsDisarmed;
  // A puzzle was cleared: its gift step claims it, in this frame.
  engine::CallbackList<> OnPuzzleCleared;
  // The ending: the board zooms out, and after endingTime the cleared screen shows (with `win`).
  engine::CallbackList<> OnZoomOut;
  engine::CallbackList<int> OnGameOver;
  int win = 0;
  LevelConteiner _currentLevel;
  bool gameOver = false;
  // The calendar day of the daily puzzle on the board; none while a saga puzzle is played.
  std::optional<int64_t> dailyDay;
  // A solved puzzle played again from empty rows: its rows write into a scratch record, so the
  // saved one stays solved, and nothing is paid or counted.
  bool replay = false;
  // Set when the cleared puzzle was the last of its level to be solved: the next level is reached.
  bool levelCompleted = false;

  int Coin() const;
  void SetCoin(int value);
  // Pays coins whose flight to the counter starts later (the payment lands with the progress that
  // earned it; the picture follows): OnCoinsOwed.
  void PayLater(int coins);
  // Pays a power-up's price from its row of the table.
  void Spend(const PowerUpKind& kind);
  int PuzzleIndex() const;
  void SetPuzzleIndex(int value);
  int LevelIndex() const;
  void SetLevelIndex(int value);
  const LevelConteiner& currentLevel() const { return _currentLevel; }
  void SetCurrentLevel(const LevelConteiner& level) { _currentLevel = level; }

  // The saved record of the puzzle on the board: the daily's in DailyStore, or the saga's at
  // PuzzleIndex (null when the saga's list holds none there). Valid until its list changes.
  LevelProggress* CurrentRecord();
  // The daily's record, or null while a saga puzzle is played.
  DailyRecord* CurrentDaily();
  // Whether rows write their progress: always for a daily, else the saga store's switch.
  bool RecordsProgress();
  // The puzzle the map's PLAY opens: the current one while it is unsolved and in the reached
  // level, else the first unsolved puzzle of that level, else the next level's first.
  int ResumeIndex() const;
  // The map's PLAY: that puzzle, in the game scene.
  void Resume();
  // The record of the puzzle on the board changed: its store writes it with this frame's saves.
  void SaveProgress();
  // A row judged correct: pays it and counts it, unless its record shows it paid already (a row
  // restored solved) or the puzzle is replayed. Returns the coins the row earns, paid now or,
  // where nothing is recorded (the tutorial), when its letters have jumped: what flies to the counter.
  int OnRowSolved(bool paidBefore);
  // A row of a daily judged wrong, or given letters by a power-up: kept for the share.
  void OnRowWrong(int row);
  void OnRowHelped(int row);

  void StartGame();
  // A solved row's letters have jumped: its coins fly in, then OnWordCorrectDone.
  void OnWordCorrect();
  void UnlockLetter() { Arm(PowerUp::UnlockLetter); }
  void UnlockRandomLetters() { Arm(PowerUp::UnlockRandomLetters); }
  void UnlockWord() { Arm(PowerUp::UnlockWord); }
  void ShowLetters() { Arm(PowerUp::ShowKeyboard); }
  void Arm(PowerUp id) { armed[Slot(id)] = true; }
  bool IsArmed(PowerUp id) const { return armed[Slot(id)]; }
  // The armed power-up that a tap applies (the lowest rank), or none.
  const PowerUpKind* FirstArmed() const;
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
  void Pay(int coins);
  LevelProggress _replayRecord;
};
