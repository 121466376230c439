/*
 * Runs the in-game screen from the puzzle's start to the cleared panel. OnGameStart subscribes to
 * the game's and the board's events, then starts the game; after that the screen reacts to
 * callbacks and button presses. Earned coins are first owed (coinsToFly_), then in the air
 * (coinsToLand_), then shown, so the counter trails the real balance until they land. ClaimClear
 * settles a clear's reward once and leaves the result in clear_, from which the bar, the chest and
 * the gift are then animated.
 */
#include "screens/UiManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "board/WordManager.h"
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
#include "feedback/HapticManager.h"
#include "screens/LevelDisplay.h"
#include "screens/PoweUpDisplay.h"

float UiManager::GiftProgress() const { return StoredPreferences::GetFloat(pref::GiftProgress); }

// The clamp makes a full bar exactly 1, the value ClaimClear and OnLevelCleardSequence test for
// when deciding on a gift.
void UiManager::SetGiftProgress(float value) {
  StoredPreferences::SetFloat(pref::GiftProgress, std::clamp(value, 0.0f, 1.0f));
}

// Cuts off rather than rounds: 0.456 reads "45%", and "100%" appears only once the bar is full.
std::string UiManager::PercentText(float p) { return std::to_string(static_cast<int>(p * 100.0f)) + "%"; }

LevelProggress* UiManager::CurrentRecord() {
  return GameManager::Instance()->CurrentRecord();
}

// Each call adds the handlers again, so it must run once per screen; a second call would count
// owed coins twice.
void UiManager::Listen() {
  GameManager* gm = GameManager::Instance();
  gm->OnCoinsChanged.Add([this] { UpdatePowerUps(); });
  gm->OnCoinsOwed.Add([this](int coins) { OweCoins(coins); });
  gm->OnPowerUpsDisarmed.Add([this] { OnPowerUpUsed(); });
  gm->OnPuzzleCleared.Add([this] { ClaimClear(); });
  gm->OnGameOver.Add([this](int place) { OnGameOver(place); });
  WordManager::Instance()->OnCoinsEarned.Add([this](engine::Vector3 at, int coins) { FlyCoinsFromBoard(at, coins); });
}

void UiManager::OnGameStart() {
  GameManager* gm = GameManager::Instance();
  // Subscribed before StartGame, so that an event raised while the game starts is heard.
  Listen();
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
    // The strip numbers puzzles from 1 and the records from 0. A number outside 1 to INT_MAX has
    // no record and counts as unsolved, which also keeps the narrowing cast in range.
    _levelDisplay->solved = [](long long n) {
      LevelProggress* record = n >= 1 && n <= INT_MAX ? SavingManager::Instance()->ProgressAt(static_cast<int>(n - 1)) : nullptr;
      return record && record->claimed;
    };
    _levelDisplay->OnLevelLoaded(number);
    // The first strip to show a gift says what it is, once.
    if (_stripTip && _levelDisplay->bonus && _levelDisplay->bonus->activeSelf() &&
        StoredPreferences::GetInt(pref::BonusTipSeen) == 0) {
      // StripTip::ShowOnce tests the same flag, so whichever shows its tip first keeps the other
      // from doing so.
      StoredPreferences::SetInt(pref::BonusTipSeen, 1);
      EaseIn(*_stripTip);
      _stripTip->SetActive(true);
    }
  }

  for (const PowerUpKind& kind : PowerUps()) powerUps[Slot(kind.id)]->SetUp(kind.key, kind.price);
  // The thresholds are compared with the 0-based index: a threshold of 4 unlocks the button from
  // "PUZZLE 5" on.
  for (const PowerUpKind& kind : PowerUps())
    if (gm->PuzzleIndex() >= gm->levelToUnlock[Slot(kind.id)]) powerUps[Slot(kind.id)]->Unlock();
  UpdatePowerUps();
}

void UiManager::Update() {
  // The strip's word stays until the player's first touch or key: no timer wakes a still screen.
  if (!_stripTip || !_stripTip->activeSelf()) return;
  const engine::Input& input = engine::Engine::Get().input();
  if (input.GetMouseButtonDown(0) || !input.keysDown().empty()) _stripTip->SetActive(false);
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

// The balance less what is still owed or flying: with 25 coins, 10 owed and 4 in the air, the
// counter shows 11.
int UiManager::ShownCoins() const { return GameManager::Instance()->Coin() - coinsToFly_ - coinsToLand_; }

// A negative shownCoins_ stands for no earlier number to compare with, so the counter is then
// written without a pulse.
void UiManager::ShowCoins() {
  const int coins = ShownCoins();
  _coinDisplay->text = std::to_string(coins);
  // Coins on their way pulse the counter as they land instead.
  if (shownCoins_ >= 0 && coins != shownCoins_ && coinsInFlight_ == 0) PulseCounter();
  shownCoins_ = coins;
}

void UiManager::UpdatePowerUps() {
  ShowCoins();
  for (PoweUpDisplay* button : powerUps)
    if (button) button->UpdateDislay();
}

// Holds these coins back from the counter until FlyCoins or LandAtOnce releases them.
void UiManager::OweCoins(int coins) { coinsToFly_ += coins; }

// Used when no flight can be shown: the coins stop being owed and the counter takes them in one
// step. The min keeps the owed sum from going below zero.
void UiManager::LandAtOnce(int coins) {
  coinsToFly_ -= std::min(coinsToFly_, coins);
  ShowCoins();
}

// Moves the coins from owed to in the air, so the counter's number stays the same at launch. They
// should have been owed first; coins that were not would make the counter drop until they land.
void UiManager::FlyCoins(engine::Vector2 from, int coins) {
  if (coins <= 0) return;
  if (!_flyingCoin || !_coinTarget) return LandAtOnce(coins);
  const engine::Vector2 to = _coinTarget->worldRect().center();
  // Past the cap, the flying coins carry more than one each. With a cap of 5, a payment of 7
  // travels as 2, 2, 1, 1 and 1.
  const int count = std::min(coins, kMostFlyingCoins);
  coinsToFly_ -= std::min(coinsToFly_, coins);
  coinsToLand_ += coins;
  for (int k = 0; k < count; ++k) {
    // Each carries its share of the coins; the first ones one more while any are left over.
    const int carried = coins / count + (k < coins % count ? 1 : 0);
    engine::RectTransform& coin = _flyingCoin(scene(), gameOverPanel->parent());
    coin.anchoredPosition = from;
    // All flights start together and each runs for its delay plus the flight time, with t as
    // elapsed seconds; this is why the tween must be linear.
    const float delay = k * kCoinStagger, total = delay + kCoinFlightTime;
    // Each leaves a little apart from the last and arcs sideways on the way.
    const float spread = (k - (count - 1) / 2.0f) * 40;
    engine::RectTransform* rt = &coin;
    ++coinsInFlight_;
    engine::tween::Value(coin.gameObject(), 0, total, total, [rt, from, to, delay, spread](float t) {
      // Clamped at 0 while the coin waits for its turn, then eased in and out by the cubic below.
      // The sideways arc, 4u(1 - u), is widest halfway and gone at both ends, so every coin still
      // meets the target.
      float u = std::clamp((t - delay) / kCoinFlightTime, 0.0f, 1.0f);
      float e = u * u * (3 - 2 * u);
      rt->anchoredPosition = {from.x + (to.x - from.x) * e + spread * 4 * u * (1 - u), from.y + (to.y - from.y) * e};
    }).SetEase(engine::Ease::Linear).OnComplete([this, rt, carried] {
      scene().Destroy(rt->gameObject());
      // Taken off before ShownCoins is read, so the counter rises by just this coin's share.
      coinsToLand_ -= carried;
      --coinsInFlight_;
      _coinDisplay->text = std::to_string(ShownCoins());
      // Kept in step with the text, or the next ShowCoins would see a change and pulse once more.
      shownCoins_ = ShownCoins();
      AuidoManager::Instance()->OnCoinsArrived();
      PulseCounter();
    });
  }
}

// Without a main camera the board position can't be turned into a screen point, so the coins land
// at once. The check for a positive amount matters there: LandAtOnce would add a negative one to
// the owed sum.
void UiManager::FlyCoinsFromBoard(engine::Vector3 world, int coins) {
  if (engine::Camera* camera = engine::Camera::main()) FlyCoins(camera->WorldToScreenPoint(world), coins);
  else if (coins > 0) LandAtOnce(coins);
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
  // Read before the reset, which would clear it. A press on the armed button thus ends with
  // nothing armed.
  bool wasArmed = gm->IsArmed(id);
  // Only one is armed at a time: pressing another button switches to it.
  gm->ResetPowerUps();
  if (wasArmed) return;
  gm->Arm(id);
  // Shown after the reset, because the handler for disarming closes this same panel.
  OnPoweUpSelected(PowerUps()[Slot(id)].hint);
}

void UiManager::CancelPowerUp() { GameManager::Instance()->ResetPowerUps(); }

void UiManager::OnPoweUpSelected(const std::string& text) {
  _powerUpTextDisplay->text = text;
  // Switching from one power-up to another only changes the words; the panel eases in only when it
  // was hidden.
  if (!powerUpPanel->activeSelf()) EaseIn(*powerUpPanel);
  powerUpPanel->SetActive(true);
}

void UiManager::ShowLocked(const std::string& text) {
  // Drops the timer of an earlier tap, which would otherwise hide this message too soon. Each tap
  // gets the full kLockedTime.
  CancelInvoke("HideLocked");
  AuidoManager::Instance()->OnLockedTap();
  engine::GameObject& message = *_locedText->gameObject().parent();
  if (!message.activeSelf()) EaseIn(message);
  message.SetActive(true);
  _locedText->text = text;
  Invoke("HideLocked", kLockedTime, [this] { HideLocked(); });
}

void UiManager::HideLocked() { _locedText->gameObject().parent()->SetActive(false); }

// Picks the banner, swaps the panels, then settles the reward before animating it. A finished
// level's banner replaces the win picture; a place outside winLose shows neither.
void UiManager::OnGameOver(int place) {
  const bool levelDone = GameManager::Instance()->levelCompleted && _levelComplete;
  if (levelDone) {
    if (_levelCompleteText)
      _levelCompleteText->text = "LEVEL " + std::to_string(GameManager::Instance()->LevelIndex()) + " COMPLETE";
    _levelComplete->SetActive(true);
    SpringOpen(*_levelComplete, kGiftPopStart, kGiftPopTime);
  } else if (place >= 0 && place < static_cast<int>(winLose.size())) {
    winLose[place]->SetActive(true);
  }
  ChangePanel(gameOverPanel);
  AuidoManager::Instance()->OnCleared();
  HapticManager::Instance()->Heavy();
  // The panel rises into place over the board.
  if (auto* rt = gameOverPanel->GetComponent<engine::RectTransform>()) {
    // The resting height is read before the panel is moved down, and the tween brings it back to
    // exactly that height.
    const float y = rt->anchoredPosition.y;
    rt->anchoredPosition.y = y - kClearedSlide;
    engine::tween::Value(*gameOverPanel, y - kClearedSlide, y, kClearedEaseTime,
                         [rt](float v) { rt->anchoredPosition.y = v; });
  }
  if (GameManager::Instance()->dailyDay) {
    if (_dailyStreak) _dailyStreak->text = DailyText::Streak(CurrentStreak());
    TickNextDaily();
  }
  // Does nothing if OnPuzzleCleared has already claimed the clear; either way clear_ is filled in
  // before it is read below.
  ClaimClear();
  // A clear that paid nothing (claimed before, or a replay) says nothing of coins.
  if (_earnedRow) _earnedRow->SetActive(clear_.first);
  if (!clear_.first) {
    _progresPercent->text = PercentText(GiftProgress());
    giftProgressBar->fillAmount = GiftProgress();
    StartCoroutine(VerticalWordSequence());
    _currentCoinDisplay->text = "0";
  } else {
    StartCoroutine(OnLevelCleardSequence());
  }
}

// Pays and saves before anything is animated, so leaving the cleared screen early loses no reward.
// `done` makes it run once for the event and the panel together, and `first` records whether this
// clear earned anything.
void UiManager::ClaimClear() {
  if (clear_.done) return;
  clear_.done = true;
  GameManager* gm = GameManager::Instance();
  // A missing record reads as an empty one: not claimed yet.
  LevelProggress* record = CurrentRecord();
  clear_.first = !gm->replay && !(record && record->claimed);
  if (!clear_.first) return;
  clear_.from = GiftProgress();
  SetGiftProgress(GiftProgress() + kGiftShare);
  // Until the tutorial is marked done, a paying clear fills the whole bar, so it always ends in a
  // gift.
  if (StoredPreferences::GetInt(pref::FirstTime) <= 0) SetGiftProgress(1);
  // Read back after clamping and before the reset to 0 below. From 0.9 with a share of 0.2 this is
  // 1: the stored progress restarts at 0 while the animation still fills the bar.
  clear_.bar = GiftProgress();
  // A store that records nothing (the tutorial's) must not mark the puzzle at its index claimed:
  // the tutorial's puzzle is not that puzzle.
  if (record && gm->RecordsProgress()) {
    record->claimed = true;
    gm->SaveProgress();
  }
  if (clear_.bar >= 1) {
    SetGiftProgress(0);
    gm->PayLater(kGiftCoins);  // they fly in when the gift opens
  }
}

// Plays a paying clear in order: the bar fills, the hidden word is spelled, and with a full bar
// the chest rocks until the gift opens. It reads clear_, since the stored progress may already be
// back at 0.
engine::Sequence UiManager::OnLevelCleardSequence() {
  // The bar fills on from where it stood, its percent counting along to this clear's.
  const float from = clear_.from, to = clear_.bar;
  _progresPercent->text = PercentText(from);
  giftProgressBar->fillAmount = from;
  engine::Image* bar = giftProgressBar;
  engine::Text* percent = _progresPercent;
  engine::tween::Value(bar->gameObject(), from, to, kFillTime, [bar, percent](float v) {
    bar->fillAmount = v;
    percent->text = PercentText(v);
  }).OnComplete([bar, percent, to] {
    bar->fillAmount = to;
    percent->text = PercentText(to);
  });
  co_await engine::Wait{kClearedStepWait};

  StartCoroutine(VerticalWordSequence());
  _currentCoinDisplay->text = std::to_string(GameManager::Instance()->currentLevel().verticalWord.size());
  if (clear_.bar >= 1) {
    // The division is cut to whole swings, so the rocking fits within the delay: 2 seconds at 0.3
    // a swing gives 6.
    RockChest(static_cast<int>(kGiftDelay / kChestRockTime));
    Invoke("OpenGift", kGiftDelay, [this] { OpenGift(); });
  }
}

// Runs one swing and calls itself for the next. It ends when the count runs out or OpenGift has
// hidden the chest, and leaves the chest upright.
void UiManager::RockChest(int swings) {
  if (swings <= 0 || !_chest->activeSelf()) {
    _chest->localRotationZ = 0;
    return;
  }
  engine::GameObject* chest = _chest;
  // Harder as the opening nears, each swing out and back.
  const float reach = kChestRock * (1 + 1.0f / swings) * (swings % 2 ? 1 : -1);
  engine::tween::Value(*chest, 0, 1, kChestRockTime, [chest, reach](float u) {
    chest->localRotationZ = reach * std::sin(u * 3.14159265f);
  }).SetEase(engine::Ease::Linear).OnComplete([this, swings] { RockChest(swings - 1); });
}

// OutBack runs past full size before settling at 1, which gives the spring.
void UiManager::SpringOpen(engine::GameObject& obj, float start, float time) {
  engine::GameObject* o = &obj;
  o->localScale = {start, start, 1};
  engine::tween::Value(obj, start, 1, time, [o](float s) { o->localScale = {s, s, 1}; }).SetEase(engine::Ease::OutBack);
}

void UiManager::PopGift() {
  SpringOpen(*giftPanel, kGiftPopStart, kGiftPopTime);
  if (!_giftBurst) return;
  engine::GameObject* burst = _giftBurst;
  engine::Image* flare = burst->GetComponent<engine::Image>();
  burst->SetActive(true);
  burst->localScale = {0.4f, 0.4f, 1};
  // The burst grows, turns and fades on one clock, then hides itself. Without an Image on it, it
  // only grows and turns.
  engine::tween::Value(*burst, 0, 1, kGiftBurstTime, [burst, flare](float u) {
    const float s = 0.4f + (kGiftBurstScale - 0.4f) * u;
    burst->localScale = {s, s, 1};
    burst->localRotationZ = 40 * u;
    if (flare) flare->color.a = 1 - u;
  }).OnComplete([burst] { burst->SetActive(false); });
}

// The gift was paid with the clear; here it opens and its coins fly in.
void UiManager::OpenGift() {
  _chest->SetActive(false);
  _chest->localRotationZ = 0;
  giftPanel->SetActive(true);
  PopGift();
  AuidoManager::Instance()->OnGiftOpened();
  HapticManager::Instance()->Heavy();
  const engine::Vector2 from = giftPanel->GetComponent<engine::RectTransform>()->worldRect().center();
  // ClaimClear had these coins paid later, so they are already in the balance and only now move
  // towards the counter.
  FlyCoins(from, kGiftCoins);
  UpdatePowerUps();
}

// The word is copied because the sequence goes on over many frames. Tiles come one at a time, each
// full size before the next.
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
  // Raised after the last tile has grown, or at once for an empty word; the tutorial's closing
  // steps wait for it.
  OnWordSpelled.Invoke();
}

// Books its own next call, so the countdown keeps running; without a label no timer is started.
void UiManager::TickNextDaily() {
  if (!_nextDaily) return;
  _nextDaily->text = DailyText::NextIn(engine::Engine::Get().platform().WallTime());
  Invoke("TickNextDaily", kTick, [this] { TickNextDaily(); });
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

// Only a daily puzzle can be shared. An empty answer from DailyText::Shared means there is nothing
// to tell the player, so no notice appears.
void UiManager::Share() {
  GameManager* gm = GameManager::Instance();
  const DailyRecord* daily = gm->CurrentDaily();
  if (!daily) return;
  const int rows = gm->currentLevel().crossWords ? static_cast<int>(gm->currentLevel().crossWords->size()) : 0;
  const std::string said = DailyText::Shared(engine::Engine::Get().platform().Share(DailyText::Share(*daily, rows, CurrentStreak())));
  if (!_sharedNotice || said.empty()) return;
  if (_sharedText) _sharedText->text = said;
  // As with ShowLocked, a repeated share restarts the notice's time.
  CancelInvoke("HideShared");
  if (!_sharedNotice->activeSelf()) EaseIn(*_sharedNotice);
  _sharedNotice->SetActive(true);
  Invoke("HideShared", kSharedTime, [this] { _sharedNotice->SetActive(false); });
}

// Only the two panels are required here; others, such as _stripTip, _coinTarget and _giftBurst,
// may be null and are tested where they are used.
void UiManager::CheckReferences(engine::ReferenceCheck& check) const {
  check.Require(inGamePanel, "inGamePanel");
  check.Require(gameOverPanel, "gameOverPanel");
}
