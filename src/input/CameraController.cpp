#include "input/CameraController.h"

#include "board/WordManager.h"
#include "board/WordScript.h"
#include "engine/Tween.h"

void CameraController::Start() { Invoke("Adjust", 0.3f, [this] { Adjust(); }); }

void CameraController::Adjust() {
  bound.center = {0, 0, -10};
  for (auto* row : WordManager::Instance()->_words) bound.Encapsulate(row->WordBounds());
  engine::tween::OrthoSize(*_camera, border + 2 * bound.extents.x, 0.5f).SetEase(engine::Ease::InOutElastic);
  engine::tween::Move(_camera->gameObject(), bound.center, 0.5f);
  cap = bound.max().y - 1.5f * bound.extents.x;
}

void CameraController::ZoomOut() {
  engine::tween::MoveY(_camera->gameObject(), bound.min().y, 0.5f);
  engine::tween::OrthoSize(*_camera, border + 2.5f * bound.extents.y, 0.5f).SetEase(engine::Ease::InOutElastic);
}
