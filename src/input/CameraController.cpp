#include "input/CameraController.h"

#include <algorithm>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "board/WordScript.h"
#include "engine/Tween.h"

void CameraController::Start() { Invoke("Adjust", 0.3f, [this] { Adjust(); }); }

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
  // Half-heights of the view at which the width, and the height within the band, just fit.
  const float forWidth = (tiles.extents.x + rowMargin) / _camera->aspect();
  const float forHeight = (tiles.extents.y + rowMargin) / (viewTop - viewBottom);
  float size = std::max(smallestSize, forHeight <= largestSize ? std::max(forWidth, forHeight) : forWidth);
  engine::tween::OrthoSize(*_camera, size, 0.5f).SetEase(engine::Ease::InOutElastic);
  bandLow = (2 * viewBottom - 1) * size;
  bandHigh = (2 * viewTop - 1) * size;
  float top = tiles.max().y, bottom = tiles.min().y;
  floorY = bottom - bandLow - rowMargin;
  cap = top - bandHigh + rowMargin;
  if (cap <= floorY) floorY = cap = (top + bottom - bandLow - bandHigh) / 2;  // fits: centred, fixed
  engine::Vector3 target = bound.center;
  target.x = tiles.center.x;
  target.y = std::clamp(target.y, floorY, cap);
  engine::tween::Move(_camera->gameObject(), target, 0.5f);
}

void CameraController::ZoomOut() {
  engine::tween::MoveY(_camera->gameObject(), bound.min().y, 0.5f);
  engine::tween::OrthoSize(*_camera, border + 2.5f * bound.extents.y, 0.5f).SetEase(engine::Ease::InOutElastic);
}
