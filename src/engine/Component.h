// Base of every behaviour attached to a GameObject. The owning GameObject owns the component.
// Awake runs while it is attached (creation-time initialisation); Start once before its first
// frame; Update every frame while its object is active in the hierarchy and it is enabled;
// OnDisable when its object stops being active; OnDestroy when it is destroyed (every component
// of a scene gets it when the scene ends); OnApplicationQuit before the last scene ends.
// Delayed calls, sequences and tweens started from a component end with its object.
#pragma once
#include <functional>
#include <string>

#include "engine/Sequence.h"

namespace engine {

class GameObject;
class ReferenceCheck;
class Scene;

class Component {
 public:
  virtual ~Component() = default;
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  // Lists the references the scene must have configured (ReferenceCheck.h); checked once the
  // scene is built, in checking builds.
  virtual void CheckReferences(ReferenceCheck&) const {}

  GameObject& gameObject() const { return *gameObject_; }
  Scene& scene() const;
  bool enabled = true;
  bool started() const { return started_; }

  // Runs fn once after delay seconds of game time, unless this object is destroyed first.
  void Invoke(const std::string& name, float delay, std::function<void()> fn);
  // Drops every pending delayed call of this component with that name.
  void CancelInvoke(const std::string& name);
  // Adopts a sequence whose first step has already run; it resumes after its waits.
  void StartCoroutine(Sequence sequence);

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool started_ = false;
  bool destroyedCalled_ = false;
  long order_ = 0;
};

}  // namespace engine
