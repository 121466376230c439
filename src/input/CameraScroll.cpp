#include "input/CameraScroll.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "input/CameraController.h"
#include "input/InputManager.h"

void CameraScroll::Awake() {
  if (!_camera) _camera = engine::Camera::main();
}

void CameraScroll::AdjustToWord(float y) {
  float target = y + CenterOffse;
  if (target < con->bound.min().y) target = con->bound.min().y;
  else if (target > con->cap) target = con->cap;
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
  if (pos.y + d.y < con->bound.min().y || pos.y + d.y > con->cap) {
    cam.SetPosition(Snap(pos));
    return;
  }
  cam.SetPosition(pos + engine::Vector3{0, d.y, d.z});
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

engine::Vector3 CameraScroll::Snap(engine::Vector3 position) const {
  float bottom = con->bound.min().y;
  if (position.y < bottom - 2) position.y = bottom - 2;
  else if (position.y > con->cap) position.y = con->cap;
  return position;
}
