/*
 * Sets or tweens an object's scale, each motion ending at 1 whatever the scale was before.
 */
#include "screens/Motion.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace motion {

void EaseIn(engine::GameObject& panel) {
  float s = kPanelStartScale;
  panel.localScale = {s, s, 1};
  engine::tween::Scale(panel, engine::Vector3::One(), kPanelEaseTime);
}

void SpringOpen(engine::GameObject& obj, float start, float time) {
  engine::GameObject* o = &obj;
  o->localScale = {start, start, 1};
  // OutBack overshoots the end value before settling, which gives the spring.
  engine::tween::Value(obj, start, 1, time, [o](float s) { o->localScale = {s, s, 1}; }).SetEase(engine::Ease::OutBack);
}

void Pulse(engine::GameObject& obj, float scale, float time) {
  engine::GameObject* o = &obj;
  // The first value is already the full swell; only the shrinking is animated.
  engine::tween::Value(obj, scale, 1, time, [o](float s) { o->localScale = {s, s, 1}; });
}

}  // namespace motion
