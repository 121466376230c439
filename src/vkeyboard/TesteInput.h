// A sample consumer of the kit: before its first frame it makes `write` the manager's selected
// text field and appends the manager's lastInputString to it on every key press, until it is
// disabled or destroyed. `write` is set by the scene and belongs to it. Main thread only.
#pragma once
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Renderers.h"

class VirtualKeyboadManager;

class TesteInput : public engine::Component {
 public:
  engine::Text* write = nullptr;

  void HandleWrite();

  void Start() override;
  void OnDisable() override;
  // The engine ends an object without OnDisable; leaving the listener behind would call a dead one.
  void OnDestroy() override { OnDisable(); }

 private:
  engine::Handle<VirtualKeyboadManager> _manager;
  engine::CallbackList<>::Id _subscription = 0;
};
