// The coin count on the in-game screen's top bar, and the coins that fly to it. Coins paid now
// whose flight starts later (a row's after its letters jump, the gift's when it opens) are owed:
// the count leaves them out until they land. Held by UiManager, which shows its `label` as
// `_coinDisplay`; the scene configures the rest. Main thread only; the flights end with the scene.
#pragma once
#include "engine/Math.h"
#include "engine/Template.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class CoinCounter {
 public:
  static constexpr int kMostFlyingCoins = 5;
  static constexpr float kCoinFlightTime = 0.5f, kCoinStagger = 0.07f, kPulseTime = 0.3f, kPulseScale = 1.35f;

  engine::Text* label = nullptr;
  // A coin that flies to `target` (the counter's icon) over everything on `sky`; all optional:
  // without them coins land at once.
  engine::Template<engine::RectTransform> flyingCoin;
  engine::RectTransform* target = nullptr;
  engine::GameObject* sky = nullptr;

  // The coins the counter shows: those paid, less those not yet landed.
  int Shown() const;
  // Shows the count, pulsing when it changed and nothing is on its way.
  void Show();
  void Owe(int coins);
  // Sends a few coins from a point of the canvas to the counter, which counts them in as they
  // land (at once where nothing can fly); called just before they are paid, or after Owe.
  void Fly(engine::Vector2 from, int coins);
  // The same from a point of the board's world, seen through the main camera.
  void FlyFromBoard(engine::Vector3 world, int coins);

 private:
  void Pulse();
  // Coins owed to the counter that cannot fly there.
  void LandAtOnce(int coins);

  int shown_ = -1;
  int inFlight_ = 0;
  // Paid, and not yet landed on the counter: waiting for their flight, and in the air.
  int toFly_ = 0;
  int toLand_ = 0;
};
