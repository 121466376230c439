// Scene objects. A GameObject has a name, an own active flag, a parent and children, a local
// transform (position, scale, rotation about z in degrees), a layer, and owns its components.
// The Scene owns every GameObject; create them with Scene::CreateObject and remove them with
// Scene::Destroy. Plain pointers between objects of one scene are fine for the scene's lifetime;
// anything that can outlive its target holds a Handle (below), which reads as empty once the
// target is destroyed. Main thread only.
#pragma once
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Scene;
class Component;

// Shared liveness token: a Handle keeps a weak reference to it.
struct Life { bool alive = true; };

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  int layer = 0;
  Vector3 localPosition;
  Vector3 localScale = Vector3::One();
  float localRotationZ = 0;  // degrees; drawn by front ends, not applied to child positions

  Scene& scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents the object. worldPositionStays keeps its world position instead of its local one.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  GameObject* GetChild(int index) const { return children_.at(index); }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // World transform through parents (translation and scale).
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;
  // The rotation front ends draw the object with: its own and its parents' added, so that an
  // overlay stretched over a rotated parent turns with it. Positions are still not rotated.
  float rotationZ() const;
  Vector3 forward() const { return {0, 0, 1}; }

  bool destroyed() const { return !life_->alive || pendingDestroy_; }
  std::weak_ptr<Life> life() const { return life_; }

  // Attaches a new component. configure runs before Awake, the way editor-set fields exist
  // before a component's creation-time initialisation.
  template <class T, class Configure>
  T& AddComponent(Configure&& configure);
  template <class T>
  T& AddComponent() { return AddComponent<T>([](T&) {}); }

  // The first component that is a T. Answers are remembered per type until the next AddComponent:
  // the ray casts and scene searches ask every frame, and a dynamic_cast per component is slow.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (auto& known : lookups_)
      if (known.type == type) return static_cast<T*>(known.component);
    T* found = nullptr;
    for (auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    lookups_.push_back({type, found});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !active_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  void NotifyDisabled();

  Scene& scene_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Lookup {
    const std::type_info* type;
    void* component;  // a T* for that type, or null
  };
  mutable std::vector<Lookup> lookups_;
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
  bool active_ = true;
  bool pendingDestroy_ = false;
};

// A reference that reads as empty once its target's object is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) { Reset(target); }
  void Reset(T* target = nullptr);
  T* get() const { return (ptr_ && !life_.expired() && life_.lock()->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<Life> life_;
};

}  // namespace engine

#include "engine/Component.h"

namespace engine {

template <class T, class Configure>
T& GameObject::AddComponent(Configure&& configure) {
  auto owned = std::make_unique<T>();
  T& ref = *owned;
  ref.gameObject_ = this;
  configure(ref);
  Attach(std::move(owned));
  return ref;
}

template <class T>
void Handle<T>::Reset(T* target) {
  ptr_ = target;
  if (!target) { life_.reset(); return; }
  if constexpr (std::is_base_of_v<GameObject, T>) life_ = target->life();
  else life_ = target->gameObject().life();
}

}  // namespace engine
