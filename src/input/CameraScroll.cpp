#include "input/CameraScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "input/CameraController.h"
#include "input/InputManager.h"

void CameraScroll::Awake() {
  if (!_camera) _camera = engine::Camera::main();
}

void CameraScroll::AdjustToWord(float y) {
  // The offset keeps the row inside the view whatever the framed size; the range then keeps the
  // board's ends at the view's edges.
  float offset = std::clamp(CenterOffse, con->rowMargin - con->bandHigh, -con->rowMargin - con->bandLow);
  float target = std::clamp(y + offset, con->floorY, std::max(con->floorY, con->cap));
  engine::tween::MoveY(_camera->gameObject(), target, 0.55f);
}

void CameraScroll::Update() {
  engine::Input& input = engine::Engine::Get().input();
  if (input.touchCount() >= 1) Plane = engine::Plane(gameObject().forward(), {0, 0, 0});
  if (input.touchCount() == 0) {
    IsScrolling = false;
    return;
  }
  if (InputManager::Instance()->IsPointerOverUIElement()) return;
  engine::Touch touch = input.GetTouch(0);
  engine::Vector3 d = PlanePositionDelta(touch);
  if (touch.phase != engine::TouchPhase::Moved) return;
  engine::GameObject& cam = _camera->gameObject();
  engine::Vector3 pos = cam.position();
  // Clamped to the range, never past where the camera already is: a camera outside the range
  // (framing, a glide) only moves back into it with the finger, never jumps against it.
  float y = std::clamp(pos.y + d.y, std::min(pos.y, con->floorY), std::max(pos.y, con->cap));
  if (y != pos.y) cam.SetPosition({pos.x, y, pos.z + d.z});
  if (std::fabs(d.y) > 0.1f) IsScrolling = true;
}

engine::Vector3 CameraScroll::PlanePositionDelta(const engine::Touch& touch) const {
  if (touch.phase != engine::TouchPhase::Moved) return {};
  engine::Ray before = _camera->ScreenPointToRay(touch.position - touch.deltaPosition);
  engine::Ray now = _camera->ScreenPointToRay(touch.position);
  float enterBefore = 0, enterNow = 0;
  if (Plane.Raycast(before, enterBefore) && Plane.Raycast(now, enterNow))
    return before.GetPoint(enterBefore) - now.GetPoint(enterNow);
  return {};
}
