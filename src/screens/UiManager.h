// The in-game screen of the game scene: the in-game and game-over panels, the title, the coin
// count, the four power-up buttons with their hint panel, the short-lived locked message, and the
// cleared screen (gift progress, gift, coins of the puzzle, the vertical word spelled in tiles).
// A daily puzzle is titled DAILY with its date below in the strip's place, and clears to SHARE
// and HOME.
// One is placed per game scene (and in the tutorial's launch scene); the scene configures every
// reference below except `_levelDisplay`, which may be absent. At its start it subscribes to the
// GameManager's lists (UpdatePowerUps, OweCoins, OnPowerUpUsed, ClaimClear, OnGameOver) and to the
// board's coins of a solved row (FlyCoinsFromBoard); the screen's controls call the handlers.
// Main thread only; its delayed calls and sequences end with the scene.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/PowerUps.h"
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Template.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
struct LevelProggress;
class LevelDisplay;
class PoweUpDisplay;

class UiManager : public engine::Component {
 public:
  // What the cleared screen pays and waits (the power-up prices are in the power-up table).
  static constexpr float kGiftShare = 0.2f;
  static constexpr int kGiftCoins = 20;
  static constexpr float kLockedTime = 1, kFillTime = 1, kClearedStepWait = 0.35f, kGiftDelay = 1;
  static constexpr float kTileTime = 0.2f, kTileStartScale = 3, kSharedTime = 2.5f;
  // Looks only: coins in flight, the counter's pulse and the panels easing in.
  static constexpr int kMostFlyingCoins = 5;
  static constexpr float kCoinFlightTime = 0.5f, kCoinStagger = 0.07f, kPulseTime = 0.3f, kPulseScale = 1.35f,
                         kPanelEaseTime = 0.18f, kPanelStartScale = 0.88f, kClearedSlide = 260, kClearedEaseTime = 0.3f;
  // The gift: the full chest rocks until it opens, then the gift springs out of a burst.
  static constexpr float kChestRock = 8, kChestRockTime = 0.25f, kGiftPopTime = 0.45f, kGiftPopStart = 0.3f,
                         kGiftBurstTime = 0.7f, kGiftBurstScale = 1.8f;

  engine::GameObject* inGamePanel = nullptr;
  engine::GameObject* gameOverPanel = nullptr;
  engine::GameObject* powerUpPanel = nullptr;
  engine::Text* _powerUpTextDisplay = nullptr;
  engine::GameObject* _verticalWord = nullptr;
  engine::Template<engine::RectTransform> _uiTiles;
  engine::GameObject* giftPanel = nullptr;
  // Behind the gift: flares out and fades as the gift opens; optional.
  engine::GameObject* _giftBurst = nullptr;
  std::vector<engine::GameObject*> winLose;
  // Shown instead of the result when the clear completed a level, its text naming the level;
  // optional.
  engine::GameObject* _levelComplete = nullptr;
  engine::Text* _levelCompleteText = nullptr;
  engine::Text* _levelText = nullptr;
  engine::GameObject* _chest = nullptr;
  engine::Image* giftProgressBar = nullptr;
  engine::Text* _progresPercent = nullptr;
  engine::Text* _coinDisplay = nullptr;
  engine::Text* _currentCoinDisplay = nullptr;
  // The line that holds `_currentCoinDisplay`, hidden on a cleared screen that pays nothing; optional.
  engine::GameObject* _earnedRow = nullptr;
  // A coin that flies to `_coinTarget` (the counter's icon) when coins are earned; both optional.
  engine::Template<engine::RectTransform> _flyingCoin;
  engine::RectTransform* _coinTarget = nullptr;
  // One button per row of the power-up table; the named buttons are views of it.
  std::array<PoweUpDisplay*, kPowerUpCount> powerUps{};
  PoweUpDisplay*& _unlockLetter = powerUps[Slot(PowerUp::UnlockLetter)];
  PoweUpDisplay*& _unlockRandomLetters = powerUps[Slot(PowerUp::UnlockRandomLetters)];
  PoweUpDisplay*& _showKeyboard = powerUps[Slot(PowerUp::ShowKeyboard)];
  PoweUpDisplay*& _unlockWord = powerUps[Slot(PowerUp::UnlockWord)];
  engine::Text* _locedText = nullptr;
  // The puzzle strip, laid out at start for the current puzzle number when present.
  LevelDisplay* _levelDisplay = nullptr;
  // Says what the strip's gift (a bonus puzzle) is, the first time the strip shows one, until the
  // player's first touch or key; optional.
  engine::GameObject* _stripTip = nullptr;
  // Shown only while a saga puzzle is played (the strip, its ways on), and only for a daily (share).
  std::vector<engine::GameObject*> sagaOnly, dailyOnly;
  // A daily's date, in the strip's place; optional.
  engine::Text* _dailyDate = nullptr;
  // The short word of where SHARE sent the summary, and its text; optional.
  engine::GameObject* _sharedNotice = nullptr;
  engine::Text* _sharedText = nullptr;
  // A daily's ending: the streak and the time to the next daily, ticking each second; optional.
  engine::Text* _dailyStreak = nullptr;
  engine::Text* _nextDaily = nullptr;
  static constexpr float kTick = 1;
  // Raised when the cleared screen has spelled the whole vertical word.
  engine::CallbackList<> OnWordSpelled;
  // The panel last shown by ChangePanel; none before the start.
  engine::GameObject* activePanel = nullptr;

  // Stored under "GiftProgress", clamped to 0..1 on every write.
  float GiftProgress() const;
  void SetGiftProgress(float value);
  // p as a whole percent, truncated: 0.2 gives "20%".
  static std::string PercentText(float p);

  void UpdatePowerUps();
  // Coins paid now whose flight starts later (a row's after its letters jump, the gift's when it
  // opens): the counter leaves them out until then.
  void OweCoins(int coins);
  // Sends a few coins from a point of the canvas to the counter, which counts them in as they
  // land (at once where nothing can fly); called just before they are paid, or after OweCoins.
  void FlyCoins(engine::Vector2 from, int coins);
  // The coins the counter shows: those paid, less those not yet landed.
  int ShownCoins() const;
  // The same from a point of the board's world, seen through the main camera.
  void FlyCoinsFromBoard(engine::Vector3 world, int coins);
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
  // The clear's gift step, paid once per puzzle and in one frame: the share of the bar, the claim
  // on the puzzle's record, and the gift's coins when the share fills the bar (the cleared screen
  // only shows them). Called when the puzzle is cleared; again, it does nothing.
  void ClaimClear();
  // A daily's SHARE: its summary through the platform's share (sheet, clipboard or text box), and
  // a word of where it went for a moment.
  void Share();
  // The player's current streak of daily puzzles, as the statistics show it now.
  static int CurrentStreak();

  void CheckReferences(engine::ReferenceCheck& check) const override;
  void Start() override { OnGameStart(); }
  void Update() override;

 private:
  void OnGameStart();
  void Listen();
  void PulseCounter();
  void EaseIn(engine::GameObject& panel);
  void ChangePanel(engine::GameObject* panel);
  void OpenGift();
  void TickNextDaily();
  engine::Sequence OnLevelCleardSequence();
  engine::Sequence VerticalWordSequence();
  static LevelProggress* CurrentRecord();

  void RockChest(int swings);
  void PopGift();
  // Grows `obj` from `start` past its size and back to it over `time`.
  static void SpringOpen(engine::GameObject& obj, float start, float time);
  void ShowCoins();
  // Coins owed to the counter that cannot fly there.
  void LandAtOnce(int coins);

  int shownCoins_ = -1;
  int coinsInFlight_ = 0;
  // Paid, and not yet landed on the counter: waiting for their flight, and in the air.
  int coinsToFly_ = 0;
  int coinsToLand_ = 0;
  struct Clear {
    bool done = false;
    bool first = false;  // not claimed before, nor a replay: the gift step is this clear's
    float from = 0;      // the gift bar before this clear's share
    float bar = 0;       // the gift bar with this clear's share
  } clear_;
};
