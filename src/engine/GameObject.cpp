/*
 * Keeps the object tree and derives world position, scale, rotation and active state by walking up
 * the parents on each call. No world value is stored, so a change to a parent shows in its
 * descendants at the next read. Components are told when their object stops being active, and new
 * ones go through Attach.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(scene) {}

// Handles test this flag as well as the token's expiry, so they read as empty even while something
// else holds the token.
GameObject::~GameObject() { life_->alive = false; }

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Read before parent_ changes, because position() goes through the parent.
  Vector3 world = position();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) SetPosition(world);
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after this object is taken out, so the largest index means last; SetAsLastSibling
  // relies on that.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  bool wasActive = activeInHierarchy();
  active_ = active;
  // Under an inactive ancestor the components were already off, so nothing is sent.
  if (wasActive && !activeInHierarchy()) NotifyDisabled();
}

void GameObject::NotifyDisabled() {
  for (auto& c : components_) c->OnDisable();
  // A child whose own flag is off was inactive before, and so was everything below it.
  for (auto* child : children_)
    if (child->active_) child->NotifyDisabled();
}

Vector3 GameObject::lossyScale() const {
  Vector3 s = localScale;
  for (const GameObject* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale);
  return s;
}

float GameObject::rotationZ() const {
  float r = localRotationZ;
  for (const GameObject* p = parent_; p; p = p->parent_) r += p->localRotationZ;
  return r;
}

Vector3 GameObject::position() const {
  if (!parent_) return localPosition;
  // A parent at x 100 with scale 2 puts a child at local x 10 at world x 120.
  return parent_->position() + Vector3::Scale(parent_->lossyScale(), localPosition);
}

void GameObject::SetPosition(Vector3 world) {
  if (!parent_) { localPosition = world; return; }
  Vector3 s = parent_->lossyScale();
  Vector3 d = world - parent_->position();
  // An axis with zero scale cannot be inverted, so its local coordinate becomes 0.
  localPosition = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  components_.push_back(std::move(c));
  lookups_.clear();  // a remembered "none" may now be this one
  // The component is owned and registered before Awake, so Awake can already find it through
  // GetComponent.
  scene_.RegisterComponent(ref);
  ref.Awake();
}

}  // namespace engine
