// The cleared screen's gift: the full chest rocks until it opens, then the gift springs out of a
// burst. Held by UiManager, which shows `chest` and `gift` as `_chest` and `giftPanel`; `burst` is
// optional. Main thread only; its tweens end with the objects they move.
#pragma once
#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

class GiftChest {
 public:
  static constexpr float kChestRock = 8, kChestRockTime = 0.25f, kGiftBurstTime = 0.7f, kGiftBurstScale = 1.8f;

  engine::GameObject* chest = nullptr;
  engine::GameObject* gift = nullptr;
  engine::GameObject* burst = nullptr;

  // Rocks the chest `swings` times, each swing out and back, harder as the opening nears.
  void Rock(int swings);
  // Hides the chest and springs the gift out; answers where its coins leave from.
  engine::Vector2 Open();

 private:
  void Pop();
};
