// Box colliders on layers and ray casts against them.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Layer numbers; masks are bit sets of them.
namespace Layers {
constexpr int Default = 0;
constexpr int UI = 5;
constexpr int Letters = 8;
int NameToLayer(const char* name);
}  // namespace Layers

class BoxCollider : public Component {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};
  bool isTrigger = false;
  Bounds worldBounds() const;
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point;
  float distance = 0;
};

namespace Physics {
// Nearest active collider on a layer of mask within maxDistance; trigger colliders count.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
}  // namespace Physics

}  // namespace engine
