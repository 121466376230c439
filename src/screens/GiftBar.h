// The cleared screen's gift bar, and the clear's claim on it: a fifth of the bar for each puzzle
// cleared for the first time, and the gift's coins when that fills it. The claim is paid once
// per puzzle and in one frame (the share, the claim on the puzzle's record, the gift's coins);
// the bar only shows it afterwards. Held by UiManager, which shows `fill` and `percent` as
// `giftProgressBar` and `_progresPercent`. Main thread only.
#pragma once
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

class GiftBar {
 public:
  static constexpr float kGiftShare = 0.2f;
  static constexpr int kGiftCoins = 20;
  static constexpr float kFillTime = 1;

  engine::Image* fill = nullptr;
  engine::Text* percent = nullptr;

  // Stored under "GiftProgress", clamped to 0..1 on every write.
  static float Progress();
  static void SetProgress(float value);
  // p as a whole percent, truncated: 0.2 gives "20%".
  static std::string PercentText(float p);

  // The clear's gift step. Called when the puzzle is cleared; again, it does nothing.
  void Claim();
  // Claim gave this clear its share: not claimed before, nor a replay.
  bool Earned() const { return clear_.first; }
  // The share filled the bar: the gift is this clear's.
  bool Full() const { return clear_.bar >= 1; }
  // The stored progress, at once.
  void ShowStored();
  // Fills on from where the bar stood before the claim, its percent counting along.
  void FillUp();

 private:
  void Show(float p);

  struct Clear {
    bool done = false;
    bool first = false;
    float from = 0;  // the gift bar before this clear's share
    float bar = 0;   // the gift bar with this clear's share
  } clear_;
};
