/*
 * Keeps a scene's objects and components and runs the work scheduled on them. RunDeferred runs
 * what is due in a fixed order: delayed calls, then sequences, then tweens. Destruction takes two
 * steps: MarkForDestroy flags an object with its children and queues them, and FlushDestroyed
 * later calls OnDestroy and frees them, so pointers stay valid in between. Scheduled entries can
 * outlast their object, so they carry a weak life token that is tested with Alive before the
 * object is touched.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/ReferenceCheck.h"

namespace engine {

Scene::~Scene() {
  // Destroying a suspended sequence runs the destructors of its locals, so this comes first, while
  // the objects they may refer to still exist.
  for (auto& s : sequences_)
    if (s.handle) s.handle.destroy();
  for (auto& o : objects_) o->life_->alive = false;
  // Children are destroyed with the vector; clear their links first so no destructor walks them.
  for (auto& o : objects_) { o->children_.clear(); o->parent_ = nullptr; }
}

// An object counts as dead once its flag is cleared, even if its memory is still held, as between
// Teardown and the destructor.
bool Scene::Alive(const std::weak_ptr<Life>& life) {
  auto l = life.lock();
  return l && l->alive;
}

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, name));
  GameObject& obj = *objects_.back();
  if (parent) obj.SetParent(parent);
  return obj;
}

GameObject* Scene::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (!o->destroyed() && o->name == name) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent_ && !o->destroyed()) out.push_back(o.get());
  return out;
}

void Scene::RegisterComponent(Component& c) {
  // Delayed calls draw from the same counter, so numbers rise in order of creation but have gaps
  // among components.
  c.order_ = ++order_;
  components_.push_back(&c);
}

std::vector<std::string> Scene::MissingReferences() const {
  std::vector<std::string> missing;
  for (Component* c : components_) {
    ReferenceCheck check(c->gameObject().name);
    c->CheckReferences(check);
    missing.insert(missing.end(), check.missing().begin(), check.missing().end());
  }
  return missing;
}

void Scene::Destroy(GameObject& obj, float delay) {
  if (delay <= 0) { MarkForDestroy(obj); return; }
  // A delayed destruction is a delayed call that belongs to the scene, not to the object.
  double due = Engine::Get().preciseTime() + delay;
  std::weak_ptr<Life> life = obj.life();
  GameObject* target = &obj;
  // The null owner makes RunDeferred skip its owner check, so the lambda tests the life token
  // itself before it uses the raw pointer.
  invokes_.push_back(std::make_shared<Invocation>(Invocation{nullptr, {}, "Destroy", due, ++order_, [this, life, target] {
    if (Alive(life)) MarkForDestroy(*target);
  }}));
}

void Scene::MarkForDestroy(GameObject& obj) {
  // Keeps an object from being queued twice, for instance when a child was destroyed before its
  // parent.
  if (obj.pendingDestroy_) return;
  obj.pendingDestroy_ = true;
  toDestroy_.push_back(&obj);
  for (auto* child : obj.children_) MarkForDestroy(*child);
}

void Scene::RunStarts() {
  // Components created by a Start are started in the same pass.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ || !c->enabled || c->gameObject().destroyed() || !c->gameObject().activeInHierarchy()) continue;
    // Set before the call, so Start runs once even if it leads back into this pass. A disabled or
    // inactive component keeps the flag clear and is tried again in later passes.
    c->started_ = true;
    c->Start();
  }
}

void Scene::RunUpdates() {
  // Components added by an Update wait for a later pass. Indexing is needed because the vector may
  // grow and move during the loop.
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c->started_ || !c->enabled || c->gameObject().destroyed() || !c->gameObject().activeInHierarchy()) continue;
    c->Update();
  }
}

void Scene::AddInvoke(Component& owner, const std::string& name, double due, std::function<void()> fn) {
  invokes_.push_back(std::make_shared<Invocation>(
      Invocation{&owner, owner.gameObject().life(), name, due, ++order_, std::move(fn)}));
}

void Scene::CancelInvoke(Component& owner, const std::string& name) {
  // Only marks the entries; RunDeferred erases them, so cancelling from inside a running call does
  // not disturb its loops.
  for (auto& inv : invokes_)
    if (inv->owner == &owner && inv->name == name) inv->cancelled = true;
}

void Scene::AdoptSequence(Component& owner, Sequence sequence) {
  // The scene owns the coroutine from here on and must destroy it; one that has already finished
  // is freed at once.
  Sequence::Handle h = sequence.Release();
  if (!h) return;
  if (h.done()) { h.destroy(); return; }
  sequences_.push_back({&owner, owner.gameObject().life(), h});
}

Tween& Scene::AddTween(GameObject& target, float duration, std::function<void(float)> apply, double now) {
  // Held by shared pointer so that the returned reference survives growth of the list while the
  // caller sets the ease or completion.
  auto t = std::make_shared<Tween>();
  t->target = target.life();
  t->startTime = now;
  t->duration = duration;
  t->apply = std::move(apply);
  tweens_.push_back(t);
  return *t;
}

void Scene::KillTweens(GameObject& target) {
  auto life = target.life().lock();
  for (auto& t : tweens_)
    if (t->target.lock() == life) t->done = true;
}

// Tells how long the scene can idle: now if a destruction or live tween is pending, infinity if
// nothing waits. At now = 10, a call due at 12.5 and a sequence resuming at 11 give 11; an overdue
// call at 9 gives 10.
double Scene::NextDeadline(double now) const {
  if (!toDestroy_.empty()) return now;
  for (auto& t : tweens_)
    if (!t->done && Alive(t->target)) return now;
  double next = std::numeric_limits<double>::infinity();
  for (auto& inv : invokes_)
    if (!inv->cancelled) next = std::min(next, inv->due);
  for (auto& s : sequences_)
    if (Alive(s.life) && s.handle && !s.handle.done()) next = std::min(next, s.handle.promise().resumeAt);
  return std::max(next, now);
}

void Scene::RunDeferred(double now) {
  const double reached = now + Engine::kTimeEpsilon;

  // Delayed calls whose time has come, earliest first (ties in scheduling order). They stay in
  // the list while they run, so that a CancelInvoke from an earlier one still reaches them.
  std::vector<std::shared_ptr<Invocation>> due;
  for (auto& inv : invokes_)
    if (!inv->cancelled && inv->due <= reached) due.push_back(inv);
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a->due != b->due ? a->due < b->due : a->order < b->order;
  });
  for (auto& inv : due) {
    if (inv->cancelled) continue;
    // Also marks the entry for the erase below. A call scheduled by fn is not in the due list, so
    // it waits for the next RunDeferred even with no delay.
    inv->cancelled = true;  // runs once
    if (inv->owner && (!Alive(inv->life) || inv->owner->gameObject().pendingDestroy_)) continue;
    inv->fn();
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return i->cancelled; }),
                 invokes_.end());

  // Sequences whose wait has elapsed, in the order they started waiting.
  std::vector<Sequence::Handle> ready;
  for (auto& s : sequences_)
    if (Alive(s.life) && s.handle && s.handle.promise().resumeAt <= reached) ready.push_back(s.handle);
  std::sort(ready.begin(), ready.end(), [](Sequence::Handle a, Sequence::Handle b) {
    return a.promise().waitOrder < b.promise().waitOrder;
  });
  for (auto h : ready) {
    // Looked up afresh each time, since resuming a sequence can add others and move the vector's
    // storage, or doom the owner of one still waiting its turn.
    auto it = std::find_if(sequences_.begin(), sequences_.end(), [h](const Running& r) { return r.handle == h; });
    if (it == sequences_.end() || !Alive(it->life) || it->owner->gameObject().pendingDestroy_) continue;
    h.resume();
  }
  for (auto it = sequences_.begin(); it != sequences_.end();) {
    if (!it->handle || it->handle.done() || !Alive(it->life)) {
      if (it->handle) it->handle.destroy();
      it = sequences_.erase(it);
    } else ++it;
  }

  // Tweens: advance all, then complete those that ended.
  std::vector<std::shared_ptr<Tween>> finished;
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    auto t = tweens_[i];
    if (t->done || !Alive(t->target)) { t->done = true; continue; }
    if (t->startTime >= now) continue;  // started this frame: first applied next frame
    // Progress runs from 0 to 1: a tween started at 2.0 for 0.5 seconds is at 0.5 when now is
    // 2.25. A zero duration ends on its first step instead of dividing by zero.
    float f = t->duration <= 0 ? 1.0f : static_cast<float>((now - t->startTime) / t->duration);
    if (now + Engine::kTimeEpsilon >= t->startTime + t->duration) f = 1;
    f = std::clamp(f, 0.0f, 1.0f);
    // The last step passes exactly 1 whatever the ease, so the end value is reached without
    // rounding.
    t->apply(f >= 1 ? 1.0f : Evaluate(t->ease, f));
    if (f >= 1) { t->done = true; finished.push_back(t); }
  }
  // Runs after all tweens have moved; tweens added here are not done, so they survive the erase.
  for (auto& t : finished)
    if (t->onComplete && Alive(t->target)) t->onComplete();
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->done; }), tweens_.end());
}

void Scene::FlushDestroyed() {
  if (toDestroy_.empty()) return;
  // Taking the queue first lets an OnDestroy doom further objects: they go into the emptied list
  // and wait for the next flush.
  auto batch = std::move(toDestroy_);
  toDestroy_.clear();
  for (auto* obj : batch)
    for (auto& c : obj->components_)
      if (!c->destroyedCalled_) { c->destroyedCalled_ = true; c->OnDestroy(); }
  // Lives end only after every OnDestroy in the batch has run, so those handlers still see each
  // other's objects alive. Only an object whose parent survives is detached here; links within the
  // batch are cleared below.
  for (auto* obj : batch) {
    obj->life_->alive = false;
    if (obj->parent_ && !obj->parent_->pendingDestroy_) obj->SetParent(nullptr);
  }
  for (auto& s : sequences_)
    if (!Alive(s.life) && s.handle) { s.handle.destroy(); s.handle = {}; }
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), [](auto& s) { return !s.handle; }), sequences_.end());
  // Must precede the erase of objects_, because the test reads each component's object.
  components_.erase(std::remove_if(components_.begin(), components_.end(),
                                   [](Component* c) { return !c->gameObject().life_->alive; }),
                    components_.end());
  for (auto* obj : batch) { obj->children_.clear(); obj->parent_ = nullptr; }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return !o->life_->alive; }),
                 objects_.end());
}

void Scene::Teardown(bool quitting) {
  if (tearingDown_) return;
  tearingDown_ = true;
  if (quitting)
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnApplicationQuit();
  // Every component gets OnDestroy, in creation order, while the scene is still whole.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->destroyedCalled_) { c->destroyedCalled_ = true; c->OnDestroy(); }
  }
  // The objects stay in memory until the destructor, but life tokens now read as dead.
  for (auto& o : objects_) o->life_->alive = false;
}

}  // namespace engine
