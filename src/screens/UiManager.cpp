#include "screens/UiManager.h"

#include <algorithm>
#include <climits>

#include "core/DailyData.h"
#include "core/DailyText.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "core/Statistics.h"
#include "core/Streak.h"
#include "core/StoredPreferences.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ReferenceCheck.h"
#include "engine/Renderers.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "feedback/AuidoManager.h"
#include "screens/LevelDisplay.h"
#include "screens/PoweUpDisplay.h"

float UiManager::GiftProgress() const { return StoredPreferences::GetFloat(pref::GiftProgress); }

void UiManager::SetGiftProgress(float value) {
  StoredPreferences::SetFloat(pref::GiftProgress, std::clamp(value, 0.0f, 1.0f));
}

std::string UiManager::PercentText(float p) { return std::to_string(static_cast<int>(p * 100.0f)) + "%"; }

LevelProggress* UiManager::CurrentRecord() {
  return GameManager::Instance()->CurrentRecord();
}

void UiManager::OnGameStart() {
  GameManager* gm = GameManager::Instance();
  ChangePanel(inGamePanel);
  gm->StartGame();
  const bool daily = gm->dailyDay.has_value();
  for (engine::GameObject* shown : sagaOnly) shown->SetActive(!daily);
  for (engine::GameObject* shown : dailyOnly) shown->SetActive(daily);
  // Widened: a damaged stored index may be the largest int.
  long long number = static_cast<long long>(gm->PuzzleIndex()) + 1;
  _levelText->text = daily ? "DAILY" : "PUZZLE " + std::to_string(number);
  if (daily && _dailyDate) _dailyDate->text = DailyText::LongDate(*gm->dailyDay);
  if (_levelDisplay && !daily) {
    _levelDisplay->solved = [](long long n) {
      LevelProggress* record = n >= 1 && n <= INT_MAX ? SavingManager::Instance()->ProgressAt(static_cast<int>(n - 1)) : nullptr;
      return record && record->claimed;
    };
    _levelDisplay->OnLevelLoaded(number);
  }

  for (const PowerUpKind& kind : PowerUps()) powerUps[Slot(kind.id)]->SetUp(kind.key, kind.price);
  for (const PowerUpKind& kind : PowerUps())
    if (gm->PuzzleIndex() >= gm->levelToUnlock[Slot(kind.id)]) powerUps[Slot(kind.id)]->Unlock();
  UpdatePowerUps();
}

void UiManager::ChangePanel(engine::GameObject* panel) {
  if (activePanel) activePanel->SetActive(false);
  activePanel = panel;
  panel->SetActive(true);
}

void UiManager::EaseIn(engine::GameObject& panel) {
  float s = kPanelStartScale;
  panel.localScale = {s, s, 1};
  engine::tween::Scale(panel, engine::Vector3::One(), kPanelEaseTime);
}

void UiManager::PulseCounter() {
  engine::GameObject& counter = _coinDisplay->gameObject();
  engine::GameObject* c = &counter;
  engine::tween::Value(counter, kPulseScale, 1, kPulseTime, [c](float s) { c->localScale = {s, s, 1}; });
}

void UiManager::UpdatePowerUps() {
  int coins = GameManager::Instance()->Coin();
  _coinDisplay->text = std::to_string(coins);
  // Coins on their way pulse the counter as they land instead.
  if (shownCoins_ >= 0 && coins != shownCoins_ && coinsInFlight_ == 0) PulseCounter();
  shownCoins_ = coins;
  for (PoweUpDisplay* button : powerUps)
    if (button) button->UpdateDislay();
}

void UiManager::FlyCoins(engine::Vector2 from, int coins) {
  if (!_flyingCoin || !_coinTarget || coins <= 0) return;
  const engine::Vector2 to = _coinTarget->worldRect().center();
  const int count = std::min(coins, kMostFlyingCoins);
  for (int k = 0; k < count; ++k) {
    engine::RectTransform& coin = _flyingCoin(scene(), gameOverPanel->parent());
    coin.anchoredPosition = from;
    const float delay = k * kCoinStagger, total = delay + kCoinFlightTime;
    // Each leaves a little apart from the last and arcs sideways on the way.
    const float spread = (k - (count - 1) / 2.0f) * 40;
    engine::RectTransform* rt = &coin;
    ++coinsInFlight_;
    engine::tween::Value(coin.gameObject(), 0, total, total, [rt, from, to, delay, spread](float t) {
      float u = std::clamp((t - delay) / kCoinFlightTime, 0.0f, 1.0f);
      float e = u * u * (3 - 2 * u);
      rt->anchoredPosition = {from.x + (to.x - from.x) * e + spread * 4 * u * (1 - u), from.y + (to.y - from.y) * e};
    }).SetEase(engine::Ease::Linear).OnComplete([this, rt, k] {
      scene().Destroy(rt->gameObject());
      if (--coinsInFlight_ == 0 || k == 0) {
        AuidoManager::Instance()->OnCoinsArrived();
        PulseCounter();
      }
    });
  }
}

void UiManager::FlyCoinsFromBoard(engine::Vector3 world, int coins) {
  if (engine::Camera* camera = engine::Camera::main()) FlyCoins(camera->WorldToScreenPoint(world), coins);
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
  GameManager* gm = GameManager::Instance();
  bool wasArmed = gm->IsArmed(id);
  // Only one is armed at a time: pressing another button switches to it.
  gm->ResetPowerUps();
  if (wasArmed) return;
  gm->Arm(id);
  OnPoweUpSelected(PowerUps()[Slot(id)].hint);
}

void UiManager::CancelPowerUp() { GameManager::Instance()->ResetPowerUps(); }

void UiManager::OnPoweUpSelected(const std::string& text) {
  _powerUpTextDisplay->text = text;
  if (!powerUpPanel->activeSelf()) EaseIn(*powerUpPanel);
  powerUpPanel->SetActive(true);
}

void UiManager::ShowLocked(const std::string& text) {
  CancelInvoke("HideLocked");
  AuidoManager::Instance()->OnLockedTap();
  engine::GameObject& message = *_locedText->gameObject().parent();
  if (!message.activeSelf()) EaseIn(message);
  message.SetActive(true);
  _locedText->text = text;
  Invoke("HideLocked", kLockedTime, [this] { HideLocked(); });
}

void UiManager::HideLocked() { _locedText->gameObject().parent()->SetActive(false); }

void UiManager::OnGameOver(int place) {
  if (place >= 0 && place < static_cast<int>(winLose.size())) winLose[place]->SetActive(true);
  ChangePanel(gameOverPanel);
  AuidoManager::Instance()->OnCleared();
  // The panel rises into place over the board.
  if (auto* rt = gameOverPanel->GetComponent<engine::RectTransform>()) {
    const float y = rt->anchoredPosition.y;
    rt->anchoredPosition.y = y - kClearedSlide;
    engine::tween::Value(*gameOverPanel, y - kClearedSlide, y, kClearedEaseTime,
                         [rt](float v) { rt->anchoredPosition.y = v; });
  }
  ClaimClear();
  if (!clear_.first) {
    _progresPercent->text = PercentText(GiftProgress());
    giftProgressBar->fillAmount = GiftProgress();
    StartCoroutine(VerticalWordSequence());
    _currentCoinDisplay->text = "0";
  } else {
    StartCoroutine(OnLevelCleardSequence());
  }
}

void UiManager::ClaimClear() {
  if (clear_.done) return;
  clear_.done = true;
  GameManager* gm = GameManager::Instance();
  // A missing record reads as an empty one: not claimed yet.
  LevelProggress* record = CurrentRecord();
  clear_.first = !(record && record->claimed);
  if (!clear_.first) return;
  SetGiftProgress(GiftProgress() + kGiftShare);
  if (StoredPreferences::GetInt(pref::FirstTime) <= 0) SetGiftProgress(1);
  clear_.bar = GiftProgress();
  // A store that records nothing (the tutorial's) must not mark the puzzle at its index claimed:
  // the tutorial's puzzle is not that puzzle.
  if (record && gm->RecordsProgress()) {
    record->claimed = true;
    gm->SaveProgress();
  }
  if (clear_.bar >= 1) {
    SetGiftProgress(0);
    gm->Pay(kGiftCoins);
  }
}

engine::Sequence UiManager::OnLevelCleardSequence() {
  _progresPercent->text = PercentText(clear_.bar);
  giftProgressBar->fillAmount = 0;
  engine::tween::Fill(*giftProgressBar, clear_.bar, kFillTime);
  co_await engine::Wait{kClearedStepWait};

  StartCoroutine(VerticalWordSequence());
  _currentCoinDisplay->text = std::to_string(GameManager::Instance()->currentLevel().verticalWord.size());
  if (clear_.bar >= 1) Invoke("OpenGift", kGiftDelay, [this] { OpenGift(); });
}

// The gift was paid with the clear; here it opens and its coins fly in.
void UiManager::OpenGift() {
  _chest->SetActive(false);
  giftPanel->SetActive(true);
  AuidoManager::Instance()->OnGiftOpened();
  // Flagged before showing, so that the counter pulses when the coins land rather than now.
  const engine::Vector2 from = giftPanel->GetComponent<engine::RectTransform>()->worldRect().center();
  FlyCoins(from, kGiftCoins);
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
}

void UiManager::Restart() { GameManager::Instance()->Restart(); }
void UiManager::NextLevel() { GameManager::Instance()->NextLevel(); }

void UiManager::Home() {
  GameManager* gm = GameManager::Instance();
  gm->LoadMenu();
  // Same rule as the quit report: no record, nothing reached.
  LevelProggress* record = CurrentRecord();
  engine::Engine::Get().analytics().GameFinished(true, record ? record->CurrentProgress() : 0.0f);
}

void UiManager::Continue() {
  GameManager* gm = GameManager::Instance();
  gm->LoadMenu();
  gm->SetPuzzleIndex(gm->PuzzleIndex() + 1);
}

int UiManager::CurrentStreak() {
  return Streak::Current(Statistics::Instance()->streak(), engine::Engine::Get().platform().WallTime());
}

void UiManager::Share() {
  GameManager* gm = GameManager::Instance();
  const DailyRecord* daily = gm->CurrentDaily();
  if (!daily) return;
  const int rows = gm->currentLevel().crossWords ? static_cast<int>(gm->currentLevel().crossWords->size()) : 0;
  engine::Engine::Get().platform().SetClipboardText(DailyText::Share(*daily, rows, CurrentStreak()));
  if (!_sharedNotice) return;
  CancelInvoke("HideShared");
  if (!_sharedNotice->activeSelf()) EaseIn(*_sharedNotice);
  _sharedNotice->SetActive(true);
  Invoke("HideShared", kSharedTime, [this] { _sharedNotice->SetActive(false); });
}

void UiManager::CheckReferences(engine::ReferenceCheck& check) const {
  check.Require(inGamePanel, "inGamePanel");
  check.Require(gameOverPanel, "gameOverPanel");
}
