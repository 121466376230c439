#include "input/CameraController.h"

#include <algorithm>

#include "board/WordManager.h"
#include "board/WordScript.h"
#include "engine/Tween.h"
#include "engine/Ui.h"

void CameraController::Start() { Invoke("Adjust", 0.3f, [this] { Adjust(); }); }

void CameraController::Adjust() {
  bound.center = {0, 0, -10};
  for (auto* row : WordManager::Instance()->_words) bound.Encapsulate(row->WordBounds());
  float size = border + 2 * bound.extents.x;
  engine::tween::OrthoSize(*_camera, size, 0.5f).SetEase(engine::Ease::InOutElastic);
  // The band in world units about the camera's centre; a taller canvas shows more at the same scale.
  float half = size * engine::CanvasHeight() / engine::kCanvasHeight;
  bandLow = (2 * viewBottom - 1) * half;
  bandHigh = (2 * viewTop - 1) * half;
  float top = bound.max().y, bottom = bound.min().y;
  floorY = bottom - bandLow - rowMargin;
  cap = top - bandHigh + rowMargin;
  if (cap <= floorY) floorY = cap = (top + bottom - bandLow - bandHigh) / 2;  // fits: centred, fixed
  engine::Vector3 target = bound.center;
  target.y = std::clamp(target.y, floorY, cap);
  engine::tween::Move(_camera->gameObject(), target, 0.5f);
}

void CameraController::ZoomOut() {
  engine::tween::MoveY(_camera->gameObject(), bound.min().y, 0.5f);
  engine::tween::OrthoSize(*_camera, border + 2.5f * bound.extents.y, 0.5f).SetEase(engine::Ease::InOutElastic);
}
