/*
 * Animates the gift with tweens: Rock chains one swing to the next through OnComplete, and Open
 * swaps the chest for the gift and plays the burst.
 */
#include "screens/GiftChest.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Renderers.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "screens/Motion.h"

void GiftChest::Rock(int swings) {
  // Open hides the chest, so a swing still running then ends the chain here, upright.
  if (swings <= 0 || !chest->activeSelf()) {
    chest->localRotationZ = 0;
    return;
  }
  engine::GameObject* c = chest;
  // Sides alternate and the reach grows as swings run out: 3, 2, 1 give about 10.7, -12 and 16.
  const float reach = kChestRock * (1 + 1.0f / swings) * (swings % 2 ? 1 : -1);
  engine::tween::Value(*c, 0, 1, kChestRockTime, [c, reach](float u) {
    // Half a sine wave starts and ends at 0, so swings join without a jump.
    c->localRotationZ = reach * std::sin(u * 3.14159265f);
  }).SetEase(engine::Ease::Linear).OnComplete([this, swings] { Rock(swings - 1); });
}

void GiftChest::Pop() {
  motion::SpringOpen(*gift, motion::kSpringStart, motion::kSpringTime);
  if (!burst) return;
  engine::GameObject* b = burst;
  engine::Image* flare = b->GetComponent<engine::Image>();
  b->SetActive(true);
  b->localScale = {0.4f, 0.4f, 1};
  engine::tween::Value(*b, 0, 1, kGiftBurstTime, [b, flare](float u) {
    const float s = 0.4f + (kGiftBurstScale - 0.4f) * u;
    b->localScale = {s, s, 1};
    b->localRotationZ = 40 * u;
    if (flare) flare->color.a = 1 - u;
  }).OnComplete([b] { b->SetActive(false); });
}

engine::Vector2 GiftChest::Open() {
  chest->SetActive(false);
  chest->localRotationZ = 0;
  gift->SetActive(true);
  Pop();
  return gift->GetComponent<engine::RectTransform>()->worldRect().center();
}
