// Tweens: a value driven from its value at the start to a target over a duration, with an easing
// (out-quad unless another is chosen) and an optional completion callback run in the frame the
// tween ends. A tween belongs to the scene and is killed with its target object. Several tweens
// may drive one value; the later-started one is applied later in the frame. Start them with the
// helpers in namespace tween; they return the tween so that easing and completion can be chained.
#pragma once
#include <functional>
#include <memory>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Camera;
class ScrollRect;
class Image;

// OutBack runs past the end and settles back on it, as a lid springing open.
enum class Ease { OutQuad, InOutElastic, Linear, InOutSine, OutBack };

float Evaluate(Ease ease, float t);

class Tween {
 public:
  Tween& SetEase(Ease e) { ease = e; return *this; }
  Tween& OnComplete(std::function<void()> fn) { onComplete = std::move(fn); return *this; }

  std::weak_ptr<struct Life> target;
  double startTime = 0;
  float duration = 0;
  Ease ease = Ease::OutQuad;
  std::function<void(float)> apply;  // takes the eased fraction 0..1
  std::function<void()> onComplete;
  bool done = false;
};

namespace tween {
// World position, all axes.
Tween& Move(GameObject& obj, Vector3 to, float duration);
// World y only.
Tween& MoveY(GameObject& obj, float y, float duration);
// Local scale.
Tween& Scale(GameObject& obj, Vector3 to, float duration);
Tween& OrthoSize(Camera& camera, float to, float duration);
Tween& VerticalNormalizedPosition(ScrollRect& scroll, float to, float duration);
Tween& Fill(Image& image, float to, float duration);
// Any float: from and to, applied through set, killed with owner.
Tween& Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> set);
}  // namespace tween

}  // namespace engine
