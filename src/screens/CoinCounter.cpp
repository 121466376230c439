/*
 * Shows the player's coins while holding back those still on their way. Owe keeps coins out of the
 * number in advance, Fly moves them from owed to airborne, and each landing releases its share, so
 * the label climbs as they arrive. LandAtOnce serves when there is no camera or nothing to fly
 * with. With 12 coins in the GameManager, 5 owed and none airborne, the counter reads 7.
 */
#include "screens/CoinCounter.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "feedback/AuidoManager.h"
#include "screens/Motion.h"

int CoinCounter::Shown() const { return GameManager::Instance()->Coin() - toFly_ - toLand_; }

void CoinCounter::Pulse() { motion::Pulse(label->gameObject(), kPulseScale, kPulseTime); }

void CoinCounter::Show() {
  const int coins = Shown();
  label->text = std::to_string(coins);
  // Coins on their way pulse the counter as they land instead.
  if (shown_ >= 0 && coins != shown_ && inFlight_ == 0) Pulse();
  shown_ = coins;
}

void CoinCounter::Owe(int coins) { toFly_ += coins; }

void CoinCounter::LandAtOnce(int coins) {
  // Capped so that coins which were not owed cannot drive toFly_ below zero, which would inflate
  // the number shown.
  toFly_ -= std::min(toFly_, coins);
  Show();
}

void CoinCounter::Fly(engine::Vector2 from, int coins) {
  if (coins <= 0) return;
  if (!flyingCoin || !target || !sky) return LandAtOnce(coins);
  const engine::Vector2 to = target->worldRect().center();
  const int count = std::min(coins, kMostFlyingCoins);
  toFly_ -= std::min(toFly_, coins);
  toLand_ += coins;
  for (int k = 0; k < count; ++k) {
    // Each carries its share of the coins; the first ones one more while any are left over.
    const int carried = coins / count + (k < coins % count ? 1 : 0);
    engine::RectTransform& coin = flyingCoin(sky->scene(), sky);
    coin.anchoredPosition = from;
    const float delay = k * kCoinStagger, total = delay + kCoinFlightTime;
    // Each leaves a little apart from the last and arcs sideways on the way.
    const float spread = (k - (count - 1) / 2.0f) * 40;
    engine::RectTransform* rt = &coin;
    ++inFlight_;
    engine::tween::Value(coin.gameObject(), 0, total, total, [rt, from, to, delay, spread](float t) {
      // The tween is linear, so t is elapsed time and the coin waits at `from` until its delay is
      // over. e eases the start and the end; 4 * u * (1 - u) is 0 at both and 1 halfway, where the
      // coin is `spread` off its line.
      float u = std::clamp((t - delay) / kCoinFlightTime, 0.0f, 1.0f);
      float e = u * u * (3 - 2 * u);
      rt->anchoredPosition = {from.x + (to.x - from.x) * e + spread * 4 * u * (1 - u), from.y + (to.y - from.y) * e};
    }).SetEase(engine::Ease::Linear).OnComplete([this, rt, carried] {
      rt->gameObject().scene().Destroy(rt->gameObject());
      toLand_ -= carried;
      --inFlight_;
      label->text = std::to_string(Shown());
      shown_ = Shown();
      AuidoManager::Instance()->OnCoinsArrived();
      Pulse();
    });
  }
}

void CoinCounter::FlyFromBoard(engine::Vector3 world, int coins) {
  if (engine::Camera* camera = engine::Camera::main()) Fly(camera->WorldToScreenPoint(world), coins);
  else if (coins > 0) LandAtOnce(coins);
}
