// Base of every scene-wide service. Instance() returns the current scene's instance of T: the
// first active placed one, found on first use, or a new one created on the spot (named
// "T (Singleton)", carrying only its constructor defaults). The stored reference is a weak handle,
// so after a scene change the old scene's instance reads as empty and the new scene's is found.
// Each T has its own re-entrant lock around lookup and creation. Main thread only.
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (m_ShuttingDown) {
      engine::DeveloperLog("[Singleton] Instance '" + TypeName() + "' already destroyed. Returning null.");
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    engine::Scene* scene = engine::Engine::Get().scene();
    if (!m_Instance && scene) m_Instance.Reset(scene->FindObjectOfType<T>());
    if (!m_Instance && scene) {
      engine::GameObject& obj = scene->CreateObject("");
      T& created = obj.AddComponent<T>();  // its Awake runs here, before the reference is stored
      m_Instance.Reset(&created);
      obj.name = TypeName() + " (Singleton)";
    }
    return m_Instance.get();
  }

  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(T).name();
  }

  // Never set by the game; exists so that a quitting application can refuse late lookups.
  static void SetShuttingDown(bool value) { m_ShuttingDown = value; }

 private:
  static inline engine::Handle<T> m_Instance;
  static inline std::recursive_mutex m_Lock;
  static inline bool m_ShuttingDown = false;
};
