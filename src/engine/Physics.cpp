/*
 * Answers ray casts by testing boxes one by one: Raycast walks the roots of the engine's current
 * scene, skips disabled colliders and those whose layer bit is not in the mask, and keeps the
 * nearest hit. The caller's hit stays untouched on a miss.
 */
#include "engine/Physics.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Engine.h"

namespace engine {

int Layers::NameToLayer(const char* name) {
  if (std::strcmp(name, "Default") == 0) return Default;
  if (std::strcmp(name, "UI") == 0) return UI;
  if (std::strcmp(name, "Letters") == 0) return Letters;
  return -1;
}

Bounds BoxCollider::worldBounds() const {
  Vector3 s = gameObject().lossyScale();
  // A mirrored object has a negative scale; without the absolute values its box would have min
  // above max and fail the slab test.
  Vector3 half = {std::fabs(s.x * size.x) / 2, std::fabs(s.y * size.y) / 2, std::fabs(s.z * size.z) / 2};
  return Bounds{gameObject().position() + Vector3::Scale(s, center), half};
}

namespace {
// Slab test; returns the entry distance or a negative value on a miss.
float Intersect(const Ray& ray, const Bounds& b) {
  // Starting at 0 ignores what lies behind the origin, and a ray that starts inside a box hits at
  // 0. From z = -10 along +z, a box from -1 to 1 gives 9 and 11, so 9 is returned.
  float tmin = 0, tmax = std::numeric_limits<float>::max();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const Vector3 lo = b.min(), hi = b.max();
  const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab would divide by nearly zero; it misses unless it already lies
    // between the faces.
    if (std::fabs(d[i]) < 1e-9f) {
      if (o[i] < l[i] || o[i] > h[i]) return -1;
      continue;
    }
    float t1 = (l[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return -1;
  }
  return tmin;
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  if (!Engine::Exists() || !Engine::Get().scene()) return false;
  bool found = false;
  for (auto* root : Engine::Get().scene()->roots()) {
    for (auto* col : root->GetComponentsInChildren<BoxCollider>()) {
      if (!col->enabled || !(layerMask & (1 << col->gameObject().layer))) continue;
      float t = Intersect(ray, col->worldBounds());
      if (t < 0 || t > maxDistance) continue;
      if (!found || t < hit.distance) {
        found = true;
        hit = RaycastHit{col, ray.GetPoint(t), t};
      }
    }
  }
  return found;
}

}  // namespace engine
