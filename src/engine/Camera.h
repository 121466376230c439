// Orthographic camera looking along +z. orthographicSize is half the view height in world units;
// the aspect is that of the layout canvas. Screen points are layout units, origin bottom left.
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
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector2 screen) const;
  // The first active camera flagged isMain in the current scene.
  static Camera* main();
};

}  // namespace engine
