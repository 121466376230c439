#include "input/CameraController.h"

#include <algorithm>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "board/WordScript.h"
#include "core/GameManager.h"
#include "engine/Tween.h"
#include "engine/Ui.h"

void CameraController::Start() { Invoke("Adjust", 0.3f, [this] { Adjust(); }); }

void CameraController::Update() {
  // Not at the end of a puzzle, which shows the whole board its own way.
  const bool turned = framedForHeight_ != engine::CanvasHeight() || framedForWidth_ != engine::CanvasWidth();
  if (framedForHeight_ > 0 && turned && !GameManager::Instance()->gameOver) Adjust();
}

void CameraController::Adjust() {
  bound.center = {0, 0, -10};
  // `bound` also holds the world origin; the framing looks at the tiles alone, so that a board
  // built away from the origin is still centred.
  bool any = false;
  engine::Bounds tiles;
  for (auto* row : WordManager::Instance()->_words) {
    bound.Encapsulate(row->WordBounds());
    for (auto* tile : row->wordTiles) {
      if (!any) tiles = {tile->gameObject().position(), {0, 0, 0}};
      else tiles.Encapsulate(tile->gameObject().position());
      any = true;
    }
  }
  if (!any) tiles = bound;
  // Sizes at which the width, and the height within the band, just fit; the view's half-height is
  // the size scaled by the canvas's height over the reference one.
  const float height = engine::CanvasHeight(), width = engine::CanvasWidth();
  framedForHeight_ = height;
  framedForWidth_ = width;
  const float tall = height / engine::kCanvasHeight;
  const float besideWidth = beside ? beside->dockedWidth() : 0;
  const float viewTop = (height - viewTopDepth) / height;
  const float viewBottom = besideWidth > 0 ? 0 : this->viewBottom / height;
  const float viewRight = (width - besideWidth) / width;
  const float grow = std::clamp(width * viewRight / engine::kCanvasWidth, 1.0f, std::max(widest, 1.0f));
  const float forWidth = (tiles.extents.x + rowMargin) / (_camera->aspect() * viewRight);
  const float forHeight = (tiles.extents.y + rowMargin) / ((viewTop - viewBottom) * tall);
  float size = std::max(smallestSize / grow, forHeight <= largestSize ? std::max(forWidth, forHeight) : forWidth);
  const float half = size * tall;
  engine::tween::OrthoSize(*_camera, size, 0.5f).SetEase(engine::Ease::InOutElastic);
  // The band in world units about the camera's centre; a taller canvas shows more at the same scale.
  bandLow = (2 * viewBottom - 1) * half;
  bandHigh = (2 * viewTop - 1) * half;
  float top = tiles.max().y, bottom = tiles.min().y;
  floorY = bottom - bandLow - rowMargin;
  cap = top - bandHigh + rowMargin;
  if (cap <= floorY) floorY = cap = (top + bottom - bandLow - bandHigh) / 2;  // fits: centred, fixed
  engine::Vector3 target = bound.center;
  // The view's middle, left of anything docked beside it, over the tiles' middle.
  target.x = tiles.center.x + size * _camera->aspect() * (1 - viewRight);
  target.y = std::clamp(target.y, floorY, cap);
  engine::tween::Move(_camera->gameObject(), target, 0.5f);
}

void CameraController::ZoomOut() {
  engine::tween::MoveY(_camera->gameObject(), bound.min().y, 0.5f);
  engine::tween::OrthoSize(*_camera, border + 2.5f * bound.extents.y, 0.5f).SetEase(engine::Ease::InOutElastic);
}
