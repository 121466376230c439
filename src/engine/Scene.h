// One loaded scene: it owns every object of the scene and all pending deferred work of its
// components (delayed calls, sequences, tweens, delayed destruction). Built by a builder function
// registered with the Engine under the scene's index; destroyed whole on a scene change. Main
// thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"

namespace engine {

class Scene {
 public:
  explicit Scene(int index) : index_(index) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int index() const { return index_; }

  GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
  // Removes the object and its children after delay seconds (at the end of that frame).
  void Destroy(GameObject& obj, float delay = 0);

  // The first active object, in creation order, that carries a T.
  template <class T>
  T* FindObjectOfType() {
    ++searches_;
    for (auto& o : objects_)
      if (!o->destroyed() && o->activeInHierarchy())
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  int searchCount() const { return searches_; }
  GameObject* Find(const std::string& name) const;

  std::vector<GameObject*> roots() const;
  size_t objectCount() const { return objects_.size(); }

  // Frame phases, called by the Engine in the order of its frame.
  void RunStarts();
  void RunUpdates();
  void RunDeferred(double now);
  void FlushDestroyed();
  void Teardown(bool quitting);

  // Deferred work, used through Component and the tween helpers.
  void AddInvoke(Component& owner, const std::string& name, double due, std::function<void()> fn);
  void CancelInvoke(Component& owner, const std::string& name);
  void AdoptSequence(Component& owner, Sequence sequence);
  Tween& AddTween(GameObject& target, float duration, std::function<void(float)> apply, double now);
  // Stops the tweens driving `target` where they are; their completions do not run.
  void KillTweens(GameObject& target);
  size_t pendingSequences() const { return sequences_.size(); }
  size_t pendingTweens() const { return tweens_.size(); }
  // The game time at which the next deferred work falls due: `now` while tweens run or objects
  // wait for removal (something moves every frame), the earliest delayed call (delayed
  // destruction included) or sequence wait otherwise, infinity when nothing waits. Front ends
  // sleep until then when no input comes.
  double NextDeadline(double now) const;

  void RegisterComponent(Component& c);
  // Every reference the scene's components require and lack, as "Object.reference".
  std::vector<std::string> MissingReferences() const;

 private:
  struct Invocation {
    Component* owner;
    std::weak_ptr<Life> life;
    std::string name;
    double due;
    long order;
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct Running {
    Component* owner;
    std::weak_ptr<Life> life;
    Sequence::Handle handle;
  };
  void MarkForDestroy(GameObject& obj);
  static bool Alive(const std::weak_ptr<Life>& life);

  int index_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::vector<std::shared_ptr<Invocation>> invokes_;
  std::vector<Running> sequences_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<GameObject*> toDestroy_;
  long order_ = 0;
  int searches_ = 0;
  bool tearingDown_ = false;
};

}  // namespace engine
