#include "screens/UiManager.h"

#include <climits>

#include "board/WordManager.h"
#include "core/DailyText.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "engine/Engine.h"
#include "engine/ReferenceCheck.h"
#include "engine/Renderers.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "feedback/AuidoManager.h"
#include "feedback/HapticManager.h"
#include "screens/LevelDisplay.h"
#include "screens/Motion.h"

void UiManager::Listen() {
  GameManager* gm = GameManager::Instance();
  gm->OnCoinsChanged.Add([this] { UpdatePowerUps(); });
  gm->OnCoinsOwed.Add([this](int coins) { counter.Owe(coins); });
  gm->OnPowerUpsDisarmed.Add([this] { OnPowerUpUsed(); });
  gm->OnPuzzleCleared.Add([this] { bar.Claim(); });
  gm->OnGameOver.Add([this](int place) { OnGameOver(place); });
  WordManager::Instance()->OnCoinsEarned.Add(
      [this](engine::Vector3 at, int coins) { counter.FlyFromBoard(at, coins); });
}

void UiManager::OnGameStart() {
  GameManager* gm = GameManager::Instance();
  Listen();
  ChangePanel(inGamePanel);
  gm->StartGame();
  const bool isDaily = gm->dailyDay.has_value();
  for (engine::GameObject* shown : sagaOnly) shown->SetActive(!isDaily);
  for (engine::GameObject* shown : dailyOnly) shown->SetActive(isDaily);
  // Widened: a damaged stored index may be the largest int.
  long long number = static_cast<long long>(gm->PuzzleIndex()) + 1;
  _levelText->text = isDaily ? "DAILY" : "PUZZLE " + std::to_string(number);
  if (isDaily && _dailyDate) _dailyDate->text = DailyText::LongDate(*gm->dailyDay);
  if (_levelDisplay && !isDaily) {
    _levelDisplay->solved = [](long long n) {
      LevelProggress* record =
          n >= 1 && n <= INT_MAX ? SavingManager::Instance()->ProgressAt(static_cast<int>(n - 1)) : nullptr;
      return record && record->claimed;
    };
    _levelDisplay->OnLevelLoaded(number);
    if (_levelDisplay->bonus && _levelDisplay->bonus->activeSelf()) stripTip.ShowOnce();
  }
  powerUpButtons.SetUp();
  UpdatePowerUps();
}

void UiManager::ChangePanel(engine::GameObject* panel) {
  if (activePanel) activePanel->SetActive(false);
  activePanel = panel;
  panel->SetActive(true);
}

void UiManager::UpdatePowerUps() {
  counter.Show();
  powerUpButtons.Refresh();
}

void UiManager::OnPowerUpUsed() {
  powerUpPanel->SetActive(false);
  UpdatePowerUps();
}

void UiManager::UseUnlockLetter() { GameManager::Instance()->Arm(PowerUp::UnlockLetter); }
void UiManager::UseUnlockRandomLetters() { GameManager::Instance()->Arm(PowerUp::UnlockRandomLetters); }
void UiManager::DissableExtraKey() { GameManager::Instance()->Arm(PowerUp::ShowKeyboard); }
void UiManager::UseUnlockWord() { GameManager::Instance()->Arm(PowerUp::UnlockWord); }

void UiManager::OnPowerUpPressed(PowerUp id) {
  if (PowerUpButtons::Press(id)) OnPoweUpSelected(PowerUps()[Slot(id)].hint);
}

void UiManager::CancelPowerUp() { GameManager::Instance()->ResetPowerUps(); }

void UiManager::OnPoweUpSelected(const std::string& text) {
  _powerUpTextDisplay->text = text;
  if (!powerUpPanel->activeSelf()) motion::EaseIn(*powerUpPanel);
  powerUpPanel->SetActive(true);
}

void UiManager::ShowLocked(const std::string& text) {
  CancelInvoke("HideLocked");
  AuidoManager::Instance()->OnLockedTap();
  engine::GameObject& message = *_locedText->gameObject().parent();
  if (!message.activeSelf()) motion::EaseIn(message);
  message.SetActive(true);
  _locedText->text = text;
  Invoke("HideLocked", kLockedTime, [this] { HideLocked(); });
}

void UiManager::HideLocked() { _locedText->gameObject().parent()->SetActive(false); }

void UiManager::OnGameOver(int place) {
  GameManager* gm = GameManager::Instance();
  if (gm->levelCompleted && _levelComplete) {
    if (_levelCompleteText) _levelCompleteText->text = "LEVEL " + std::to_string(gm->LevelIndex()) + " COMPLETE";
    _levelComplete->SetActive(true);
    motion::SpringOpen(*_levelComplete, motion::kSpringStart, motion::kSpringTime);
  } else if (place >= 0 && place < static_cast<int>(winLose.size())) {
    winLose[place]->SetActive(true);
  }
  ChangePanel(gameOverPanel);
  AuidoManager::Instance()->OnCleared();
  HapticManager::Instance()->Heavy();
  // The panel rises into place over the board.
  if (auto* rt = gameOverPanel->GetComponent<engine::RectTransform>()) {
    const float y = rt->anchoredPosition.y;
    rt->anchoredPosition.y = y - kClearedSlide;
    engine::tween::Value(*gameOverPanel, y - kClearedSlide, y, kClearedEaseTime,
                         [rt](float v) { rt->anchoredPosition.y = v; });
  }
  if (gm->dailyDay) daily.Show();
  bar.Claim();
  // A clear that paid nothing (claimed before, or a replay) says nothing of coins.
  if (_earnedRow) _earnedRow->SetActive(bar.Earned());
  if (!bar.Earned()) {
    bar.ShowStored();
    StartCoroutine(VerticalWordSequence());
    _currentCoinDisplay->text = "0";
  } else {
    StartCoroutine(OnLevelCleardSequence());
  }
}

engine::Sequence UiManager::OnLevelCleardSequence() {
  bar.FillUp();
  co_await engine::Wait{kClearedStepWait};

  StartCoroutine(VerticalWordSequence());
  _currentCoinDisplay->text = std::to_string(GameManager::Instance()->currentLevel().verticalWord.size());
  if (bar.Full()) {
    gift.Rock(static_cast<int>(kGiftDelay / GiftChest::kChestRockTime));
    Invoke("OpenGift", kGiftDelay, [this] { OpenGift(); });
  }
}

// The gift was paid with the clear; here it opens and its coins fly in.
void UiManager::OpenGift() {
  const engine::Vector2 from = gift.Open();
  AuidoManager::Instance()->OnGiftOpened();
  HapticManager::Instance()->Heavy();
  counter.Fly(from, GiftBar::kGiftCoins);
  UpdatePowerUps();
}

engine::Sequence UiManager::VerticalWordSequence() {
  const std::string word = GameManager::Instance()->currentLevel().verticalWord;
  for (char letter : word) {
    engine::GameObject& tile = _uiTiles(scene(), _verticalWord).gameObject();
    if (auto* label = tile.GetComponentInChildren<engine::Text>()) label->text = std::string(1, letter);
    float s = kTileStartScale;
    tile.localScale = {s, s, s};
    engine::tween::Scale(tile, engine::Vector3::One(), kTileTime);
    co_await engine::Wait{kTileTime};
  }
  OnWordSpelled.Invoke();
}

void UiManager::Restart() { GameManager::Instance()->Restart(); }
void UiManager::NextLevel() { GameManager::Instance()->NextLevel(); }

void UiManager::Home() {
  GameManager* gm = GameManager::Instance();
  gm->LoadMenu();
  // Same rule as the quit report: no record, nothing reached.
  LevelProggress* record = gm->CurrentRecord();
  engine::Engine::Get().analytics().GameFinished(true, record ? record->CurrentProgress() : 0.0f);
}

void UiManager::Continue() {
  GameManager* gm = GameManager::Instance();
  gm->LoadMenu();
  gm->SetPuzzleIndex(gm->PuzzleIndex() + 1);
}

void UiManager::CheckReferences(engine::ReferenceCheck& check) const {
  check.Require(inGamePanel, "inGamePanel");
  check.Require(gameOverPanel, "gameOverPanel");
}
