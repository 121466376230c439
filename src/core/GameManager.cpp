#include "core/GameManager.h"

#include <string>

#include "core/DailyStore.h"
#include "core/SavingManager.h"
#include "core/SceneId.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "engine/Engine.h"
#include "input/CameraController.h"
#include "screens/UiManager.h"

int GameManager::Coin() const { return StoredPreferences::GetInt(pref::Coin); }

void GameManager::SetCoin(int value) {
  StoredPreferences::SetInt(pref::Coin, value);
  if (ui) ui->UpdatePowerUps();
}

int GameManager::PuzzleIndex() const { return StoredPreferences::GetInt(pref::PuzzleIndex); }
void GameManager::SetPuzzleIndex(int value) { StoredPreferences::SetInt(pref::PuzzleIndex, value); }
int GameManager::LevelIndex() const { return StoredPreferences::GetInt(pref::LevelIndex); }
void GameManager::SetLevelIndex(int value) { StoredPreferences::SetInt(pref::LevelIndex, value); }

void GameManager::Start() {
  engine::Engine::Get().targetFrameRate = 60;
  SetLevelIndex(CalculateLevel() / 5);
}

int GameManager::CalculateLevel() const {
  int count = 0;
  for (auto& entry : SavingManager::Instance()->data.levelProggress) {
    if (entry.CurrentProgress() != 1.0f) break;  // not a number is never 1
    ++count;
  }
  return count;
}

DailyRecord* GameManager::CurrentDaily() {
  if (!dailyDay) return nullptr;
  DailyRecord& record = DailyStore::Instance()->data.At(*dailyDay);
  record.Fit(_currentLevel);
  return &record;
}

LevelProggress* GameManager::CurrentRecord() {
  if (DailyRecord* daily = CurrentDaily()) return &daily->progress;
  return SavingManager::Instance()->ProgressAt(PuzzleIndex());
}

bool GameManager::RecordsProgress() { return dailyDay || SavingManager::Instance()->saveData; }

void GameManager::OnRowWrong(int row) {
  if (DailyRecord* daily = CurrentDaily()) daily->Raise(row, RowMark::Retried);
}

void GameManager::OnRowHelped(int row) {
  if (DailyRecord* daily = CurrentDaily()) daily->Raise(row, RowMark::Helped);
}

void GameManager::StartGame() {
  auto& analytics = engine::Engine::Get().analytics();
  int index = PuzzleIndex();
  // Widened: a damaged preferences file may hold the largest int.
  analytics.GameStarted(std::to_string(StoredPreferences::GetInt(pref::FirstTime) != 0 ? index + 1LL : 0LL));
  engine::Log(std::to_string(index));
  analytics.GameStarted(std::to_string(index));
}

void GameManager::OnWordCorrect() {
  SetCoin(Coin() + OnWordSubbmitCoin);
  Statistics::Instance()->RowSolved();
  OnWordCorrectDone.Invoke();
}

const PowerUpKind* GameManager::FirstArmed() const {
  const PowerUpKind* first = nullptr;
  for (const PowerUpKind& kind : PowerUps())
    if (armed[Slot(kind.id)] && (!first || kind.applyRank < first->applyRank)) first = &kind;
  return first;
}

void GameManager::OnPowerUpUse() {
  armed.fill(false);
  OnPowerUpUsed.Invoke();
  if (ui) ui->OnPowerUpUsed();
}

void GameManager::ResetPowerUps() {
  armed.fill(false);
  if (ui) ui->OnPowerUpUsed();
}

void GameManager::OnLevelCleared() {
  SetLevelIndex(CalculateLevel() / 5);
  win = 1;
  if (!dailyDay) {
    Statistics::Instance()->PuzzleSolved(false);
  } else if (DailyRecord* daily = CurrentDaily(); !daily->solved) {
    // Counted once, and saved at once: a solved daily is what the streak and the archive show.
    daily->solved = true;
    DailyStore::Instance()->Save();
    Statistics::Instance()->PuzzleSolved(true);
    Statistics::Instance()->DailySolved(*dailyDay, engine::Engine::Get().platform().WallTime());
  }
  StartCoroutine(EndingSequence());
}

engine::Sequence GameManager::EndingSequence() {
  engine::Engine::Get().analytics().GameFinished(true, static_cast<float>(Coin()));
  if (_camera) _camera->ZoomOut();
  co_await engine::Wait{endingTime};
  if (ui) ui->OnGameOver(win);
}

void GameManager::LoadGame() { LoadScene(SceneId::Game); }
void GameManager::LoadMenu() { LoadScene(SceneId::Menu); }
void GameManager::Restart() { LoadGame(); }

void GameManager::NextLevel() {
  SetPuzzleIndex(PuzzleIndex() + 1);
  LoadGame();
}

float GameManager::ReMap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

void GameManager::OnApplicationQuit() {
  // A puzzle with no record has no progress to report; it reports 0 instead of reading past the list.
  LevelProggress* record = CurrentRecord();
  float score = record ? record->CurrentProgress() : 0.0f;
  engine::Engine::Get().analytics().GameFinished(true, score);
}
