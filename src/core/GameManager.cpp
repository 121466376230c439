#include "core/GameManager.h"

#include <string>

#include "core/DailyStore.h"
#include "core/SavingManager.h"
#include "core/SceneId.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "engine/Engine.h"

int GameManager::Coin() const { return StoredPreferences::GetInt(pref::Coin); }

void GameManager::SetCoin(int value) {
  StoredPreferences::SetInt(pref::Coin, value);
  OnCoinsChanged.Invoke();
}

void GameManager::Pay(int coins) { StoredPreferences::SetInt(pref::Coin, Coin() + coins); }

void GameManager::PayLater(int coins) {
  Pay(coins);
  OnCoinsOwed.Invoke(coins);
}

void GameManager::Spend(const PowerUpKind& kind) { SetCoin(Coin() - kind.price); }

int GameManager::PuzzleIndex() const { return StoredPreferences::GetInt(pref::PuzzleIndex); }
void GameManager::SetPuzzleIndex(int value) { StoredPreferences::SetInt(pref::PuzzleIndex, value); }
int GameManager::LevelIndex() const { return StoredPreferences::GetInt(pref::LevelIndex); }
void GameManager::SetLevelIndex(int value) { StoredPreferences::SetInt(pref::LevelIndex, value); }

void GameManager::Start() {
  engine::Engine::Get().targetFrameRate = 60;
  SetLevelIndex(CalculateLevel() / 5);
  if (DailyRecord* daily = CurrentDaily(); daily && !daily->begun && !daily->solved) {
    const engine::WallClock now = engine::Engine::Get().platform().WallTime();
    if (engine::LocalDay(now) == *dailyDay) {
      daily->begun = now;
      DailyStore::Instance()->Changed();
    }
  }
}

// Counts the unbroken run of finished puzzles from the start; one finished after a gap adds
// nothing. A blank record has no words, so its progress is not a number and ends the run too.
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
  if (replay) return &_replayRecord;
  return SavingManager::Instance()->ProgressAt(PuzzleIndex());
}

bool GameManager::RecordsProgress() { return dailyDay || SavingManager::Instance()->saveData; }

void GameManager::SaveProgress() {
  if (dailyDay) DailyStore::Instance()->Changed();
  else if (SavingManager::Instance()->saveData) SavingManager::Instance()->Changed();
}

int GameManager::OnRowSolved(bool paidBefore) {
  if (paidBefore || replay) return 0;
  // Where nothing is recorded (the tutorial's practice) the row is paid when its letters have
  // jumped, as the tutorial's steps expect.
  if (!RecordsProgress()) return OnWordSubbmitCoin;
  // Its coin flies to the counter once the letters have jumped; the counter waits for it.
  PayLater(OnWordSubbmitCoin);
  Statistics::Instance()->RowSolved();
  return OnWordSubbmitCoin;
}

void GameManager::OnRowWrong(int row) {
  if (DailyRecord* daily = CurrentDaily()) {
    daily->Raise(row, RowMark::Retried);
    SaveProgress();
  }
}

void GameManager::OnRowHelped(int row) {
  if (DailyRecord* daily = CurrentDaily()) {
    daily->Raise(row, RowMark::Helped);
    SaveProgress();
  }
}

void GameManager::StartGame() {
  auto& analytics = engine::Engine::Get().analytics();
  int index = PuzzleIndex();
  // Widened: a damaged preferences file may hold the largest int.
  analytics.GameStarted(std::to_string(StoredPreferences::GetInt(pref::FirstTime) != 0 ? index + 1LL : 0LL));
  engine::DeveloperLog(std::to_string(index));
  analytics.GameStarted(std::to_string(index));
}

void GameManager::OnWordCorrect() {
  if (!RecordsProgress() && !replay) {
    Pay(OnWordSubbmitCoin);
    Statistics::Instance()->RowSolved();
  }
  OnCoinsChanged.Invoke();
  OnWordCorrectDone.Invoke();
}

// Lowest applyRank wins; on equal ranks the strict comparison keeps the one earlier in the table.
const PowerUpKind* GameManager::FirstArmed() const {
  const PowerUpKind* first = nullptr;
  for (const PowerUpKind& kind : PowerUps())
    if (armed[Slot(kind.id)] && (!first || kind.applyRank < first->applyRank)) first = &kind;
  return first;
}

void GameManager::OnPowerUpUse() {
  armed.fill(false);
  OnPowerUpUsed.Invoke();
  OnPowerUpsDisarmed.Invoke();
}

void GameManager::ResetPowerUps() {
  armed.fill(false);
  OnPowerUpsDisarmed.Invoke();
}

void GameManager::OnLevelCleared() {
  const int before = LevelIndex();
  // A claimed record was cleared before: it counts and pays nothing again, nor does a replay.
  LevelProggress* record = CurrentRecord();
  const bool firstClear = !replay && !(record && record->claimed);
  SetLevelIndex(CalculateLevel() / 5);
  levelCompleted = !replay && !dailyDay && LevelIndex() > before;
  win = 1;
  // The count, the claim and the gift step of a clear land together, in this frame.
  OnPuzzleCleared.Invoke();
  if (!dailyDay) {
    if (firstClear) Statistics::Instance()->PuzzleSolved(false);
  } else if (DailyRecord* daily = CurrentDaily(); !daily->solved) {
    // Counted once: a solved daily is what the streak and the archive show.
    daily->solved = true;
    DailyStore::Instance()->Changed();
    Statistics::Instance()->PuzzleSolved(true);
    // Counted as of when it was begun: a daily started on its day counts for it, midnight or not.
    Statistics::Instance()->DailySolved(*dailyDay, daily->begun.value_or(engine::Engine::Get().platform().WallTime()));
  }
  StartCoroutine(EndingSequence());
}

engine::Sequence GameManager::EndingSequence() {
  engine::Engine::Get().analytics().GameFinished(true, static_cast<float>(Coin()));
  OnZoomOut.Invoke();
  co_await engine::Wait{endingTime};
  OnGameOver.Invoke(win);
}

void GameManager::LoadGame() { LoadScene(SceneId::Game); }
void GameManager::LoadMenu() { LoadScene(SceneId::Menu); }
void GameManager::Restart() {
  // A solved puzzle loaded again would open solved: it is replayed from empty rows instead.
  LevelProggress* saved = SavingManager::Instance()->ProgressAt(PuzzleIndex());
  LoadScene(!dailyDay && saved && saved->CurrentProgress() == 1.0f ? SceneId::Replay : SceneId::Game);
}

int GameManager::ResumeIndex() const {
  const auto& list = SavingManager::Instance()->data.levelProggress;
  auto solved = [&list](int i) { return i >= 0 && i < static_cast<int>(list.size()) && list[i].CurrentProgress() == 1.0f; };
  const int first = LevelIndex() * 5, current = PuzzleIndex();
  if (current >= first && current < first + 5 && !solved(current)) return current;
  for (int i = first; i < first + 5; ++i)
    if (!solved(i)) return i;
  return first + 5;
}

void GameManager::Resume() {
  SetPuzzleIndex(ResumeIndex());
  LoadGame();
}

void GameManager::NextLevel() {
  // The index is advanced before the scene change, because CurrentRecord looks the saga puzzle up
  // by it.
  SetPuzzleIndex(PuzzleIndex() + 1);
  LoadGame();
}

// Linear mapping: 5 from the range 0 to 10 onto 0 to 100 gives 50. Values outside the source range
// are extrapolated, not clamped, and from1 must differ from to1.
float GameManager::ReMap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

void GameManager::OnApplicationQuit() {
  // A puzzle with no record has no progress to report; it reports 0 instead of reading past the list.
  LevelProggress* record = CurrentRecord();
  float score = record ? record->CurrentProgress() : 0.0f;
  engine::Engine::Get().analytics().GameFinished(true, score);
}
