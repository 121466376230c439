// The in-game screen of the game scene: the in-game and game-over panels, the title, the power-up
// hint panel and the short-lived locked message, and the cleared screen's order of play. The rest
// it hands to its helpers: the coin count and its flights (`counter`), the power-up buttons
// (`powerUpButtons`), the gift bar and the clear's claim (`bar`), the gift (`gift`), a daily's
// ending and SHARE (`daily`) and the strip's tip (`stripTip`); the named fields that belong to
// a helper's job are views of its fields.
// A daily puzzle is titled DAILY with its date below in the strip's place, and clears to SHARE
// and HOME.
// One is placed per game scene (and in the tutorial's launch scene); the scene configures every
// reference below except `_levelDisplay`, which may be absent. At its start it subscribes to the
// GameManager's lists (UpdatePowerUps, the counter's owed coins, OnPowerUpUsed, the bar's claim,
// OnGameOver) and to the board's coins of a solved row (the counter's flight); the screen's
// controls call the handlers.
// Main thread only; its delayed calls and sequences end with the scene.
#pragma once
#include <string>
#include <vector>

#include "core/PowerUps.h"
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Template.h"
#include "screens/CoinCounter.h"
#include "screens/DailyEnding.h"
#include "screens/GiftBar.h"
#include "screens/GiftChest.h"
#include "screens/PowerUpButtons.h"
#include "screens/StripTip.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class LevelDisplay;
class PoweUpDisplay;

class UiManager : public engine::Component {
 public:
  // What the cleared screen waits (the power-up prices are in the power-up table, the gift's
  // share and coins in GiftBar).
  static constexpr float kLockedTime = 1, kClearedStepWait = 0.35f, kGiftDelay = 1;
  static constexpr float kTileTime = 0.2f, kTileStartScale = 3;
  // Looks only: the cleared panel rising into place.
  static constexpr float kClearedSlide = 260, kClearedEaseTime = 0.3f;

  CoinCounter counter;
  PowerUpButtons powerUpButtons;
  GiftBar bar;
  GiftChest gift;
  DailyEnding daily{*this};
  StripTip stripTip;

  engine::GameObject* inGamePanel = nullptr;
  engine::GameObject* gameOverPanel = nullptr;
  engine::GameObject* powerUpPanel = nullptr;
  engine::Text* _powerUpTextDisplay = nullptr;
  engine::GameObject* _verticalWord = nullptr;
  engine::Template<engine::RectTransform> _uiTiles;
  engine::GameObject*& giftPanel = gift.gift;
  std::vector<engine::GameObject*> winLose;
  // Shown instead of the result when the clear completed a level, its text naming the level;
  // optional.
  engine::GameObject* _levelComplete = nullptr;
  engine::Text* _levelCompleteText = nullptr;
  engine::Text* _levelText = nullptr;
  engine::GameObject*& _chest = gift.chest;
  engine::Image*& giftProgressBar = bar.fill;
  engine::Text*& _progresPercent = bar.percent;
  engine::Text*& _coinDisplay = counter.label;
  engine::Text* _currentCoinDisplay = nullptr;
  // The line that holds `_currentCoinDisplay`, hidden on a cleared screen that pays nothing; optional.
  engine::GameObject* _earnedRow = nullptr;
  PoweUpDisplay*& _unlockLetter = powerUpButtons.buttons[Slot(PowerUp::UnlockLetter)];
  PoweUpDisplay*& _unlockRandomLetters = powerUpButtons.buttons[Slot(PowerUp::UnlockRandomLetters)];
  PoweUpDisplay*& _showKeyboard = powerUpButtons.buttons[Slot(PowerUp::ShowKeyboard)];
  PoweUpDisplay*& _unlockWord = powerUpButtons.buttons[Slot(PowerUp::UnlockWord)];
  engine::Text* _locedText = nullptr;
  // The puzzle strip, laid out at start for the current puzzle number when present.
  LevelDisplay* _levelDisplay = nullptr;
  // Shown only while a saga puzzle is played (the strip, its ways on), and only for a daily (share).
  std::vector<engine::GameObject*> sagaOnly, dailyOnly;
  // A daily's date, in the strip's place; optional.
  engine::Text* _dailyDate = nullptr;
  // Raised when the cleared screen has spelled the whole vertical word.
  engine::CallbackList<> OnWordSpelled;
  // The panel last shown by ChangePanel; none before the start.
  engine::GameObject* activePanel = nullptr;

  // Stored under "GiftProgress", clamped to 0..1 on every write.
  float GiftProgress() const { return GiftBar::Progress(); }
  void SetGiftProgress(float value) { GiftBar::SetProgress(value); }

  void UpdatePowerUps();
  void OnPowerUpUsed();
  void OnGameOver(int place);

  // Handlers for the screen's controls.
  void UseUnlockLetter();
  void UseUnlockRandomLetters();
  void DissableExtraKey();
  void UseUnlockWord();
  // A power-up button's press: arms it and shows its hint, or, when it is the armed one already,
  // disarms it without payment and hides the hint.
  void OnPowerUpPressed(PowerUp id);
  // The hint panel's close control: disarms without payment.
  void CancelPowerUp();
  void OnPoweUpSelected(const std::string& text);
  void ShowLocked(const std::string& text);
  void HideLocked();
  void Restart();
  void NextLevel();
  void Home();
  void Continue();

  void CheckReferences(engine::ReferenceCheck& check) const override;
  void Start() override { OnGameStart(); }
  void Update() override { stripTip.Update(); }

 private:
  void OnGameStart();
  void Listen();
  void ChangePanel(engine::GameObject* panel);
  void OpenGift();
  engine::Sequence OnLevelCleardSequence();
  engine::Sequence VerticalWordSequence();
};
