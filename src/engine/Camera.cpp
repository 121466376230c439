/*
 * Maps canvas points to world positions and back for a view centred on the camera's object. Both
 * directions use the same half extents, so they undo each other in x and y; the object's rotation
 * is not applied.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace engine {

float Camera::aspect() const { return CanvasWidth() / kCanvasHeight; }

float Camera::viewHalfHeight() const { return orthographicSize * CanvasHeight() / kCanvasHeight; }

Vector3 Camera::ScreenToWorldPoint(Vector2 s) const {
  Vector3 c = gameObject().position();
  float halfH = viewHalfHeight(), halfW = orthographicSize * aspect();
  // With size 5 on a 1080 x 1920 canvas halfW is 2.8125, so x = 1080 lands 2.8125 right of the
  // camera.
  return {c.x + (s.x / CanvasWidth() * 2 - 1) * halfW, c.y + (s.y / CanvasHeight() * 2 - 1) * halfH, c.z};
}

Vector2 Camera::WorldToScreenPoint(Vector3 w) const {
  Vector3 c = gameObject().position();
  float halfH = viewHalfHeight(), halfW = orthographicSize * aspect();
  return {((w.x - c.x) / halfW + 1) * 0.5f * CanvasWidth(), ((w.y - c.y) / halfH + 1) * 0.5f * CanvasHeight()};
}

Ray Camera::ScreenPointToRay(Vector2 s) const { return Ray{ScreenToWorldPoint(s), gameObject().forward()}; }

Camera* Camera::main() {
  if (!Engine::Exists() || !Engine::Get().scene()) return nullptr;
  Scene& scene = *Engine::Get().scene();
  for (auto* root : scene.roots())
    for (auto* cam : root->GetComponentsInChildren<Camera>())
      if (cam->isMain && cam->enabled) return cam;
  return nullptr;
}

}  // namespace engine
