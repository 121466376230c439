/*
 * Starts tweens that write to objects, cameras and controls, and holds the easing curves. Apart
 * from Value, which is given its start, the helpers read the current value once when called and
 * capture it, so the path is fixed from then on. They hand the scene a closure over a raw pointer,
 * which relies on the tween being killed with its target.
 */
#include "engine/Tween.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * 3.14159265f);
    // Starts at 0, overshoots and ends on 1: at t = 0.5, u is -0.5 and the result is 1 - 0.338 +
    // 0.425, about 1.09.
    case Ease::OutBack: {
      const float back = 1.70158f, u = t - 1;
      return 1 + (back + 1) * u * u * u + back * u * u;
    }
    case Ease::InOutElastic: {
      // The formula below gives about 0.00008 at t = 0, not 0, so both ends are returned exactly.
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      const float period = 0.45f, s = period / 4, twoPi = 6.2831853f;
      float u = t * 2 - 1;
      if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * twoPi / period);
      return std::pow(2.0f, -10 * u) * std::sin((u - s) * twoPi / period) * 0.5f + 1;
    }
  }
  return t;
}

namespace tween {

namespace {
Tween& Add(GameObject& target, float duration, std::function<void(float)> apply) {
  return target.scene().AddTween(target, duration, std::move(apply), Engine::Get().preciseTime());
}
}  // namespace

Tween& Move(GameObject& obj, Vector3 to, float duration) {
  Vector3 from = obj.position();
  GameObject* o = &obj;
  return Add(obj, duration, [o, from, to](float f) { o->SetPosition(Vector3::Lerp(from, to, f)); });
}

Tween& MoveY(GameObject& obj, float y, float duration) {
  float from = obj.position().y;
  GameObject* o = &obj;
  return Add(obj, duration, [o, from, y](float f) {
    // The position is read afresh at each step, so x and z set by other code meanwhile are kept.
    Vector3 p = o->position();
    p.y = from + (y - from) * f;
    o->SetPosition(p);
  });
}

Tween& Scale(GameObject& obj, Vector3 to, float duration) {
  Vector3 from = obj.localScale;
  GameObject* o = &obj;
  return Add(obj, duration, [o, from, to](float f) { o->localScale = Vector3::Lerp(from, to, f); });
}

Tween& OrthoSize(Camera& camera, float to, float duration) {
  float from = camera.orthographicSize;
  Camera* c = &camera;
  return Add(camera.gameObject(), duration, [c, from, to](float f) { c->orthographicSize = from + (to - from) * f; });
}

Tween& VerticalNormalizedPosition(ScrollRect& scroll, float to, float duration) {
  float from = scroll.verticalNormalizedPosition();
  ScrollRect* s = &scroll;
  // The setter clamps to 0..1, so an easing that overshoots stops at the end of the content.
  return Add(scroll.gameObject(), duration,
             [s, from, to](float f) { s->SetVerticalNormalizedPosition(from + (to - from) * f); });
}

Tween& Fill(Image& image, float to, float duration) {
  float from = image.fillAmount;
  Image* i = &image;
  return Add(image.gameObject(), duration, [i, from, to](float f) { i->fillAmount = from + (to - from) * f; });
}

Tween& Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> set) {
  // The fraction may pass 1: from 0 to 10 with OutBack, set receives about 10.9 halfway.
  return Add(owner, duration, [from, to, set = std::move(set)](float f) { set(from + (to - from) * f); });
}

}  // namespace tween
}  // namespace engine
