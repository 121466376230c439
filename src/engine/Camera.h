// Orthographic camera looking along +z. orthographicSize is half the height of the design's
// 1920-unit canvas height in world units, and aspect() the running canvas's width over that; a
// taller canvas shows more of the world above and below, a wider one more beside, at the same
// scale. Screen points are layout units, origin bottom left.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  bool isMain = false;
  Color background = Color::Hex(0x222222);

  float aspect() const;
  // Half the height the running canvas shows, in world units.
  float viewHalfHeight() const;
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector2 screen) const;
  // The first active camera flagged isMain in the current scene.
  static Camera* main();
};

}  // namespace engine
