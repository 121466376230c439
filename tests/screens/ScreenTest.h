// Base of the screen tests: a running engine with a headless driver for taps, and the probes a
// test reads the screen with (objects by name or path, labels, fills, what is shown).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "driver/HeadlessDriver.h"

class ScreenTest : public EngineTest {
 protected:
  std::unique_ptr<HeadlessDriver> driver;

  // Loads `index` (registered by the test) and runs its first frame.
  void Load(int index) {
    engine().LoadScene(index);
    driver = std::make_unique<HeadlessDriver>(engine());
    driver->Frames(1);
  }
  // Steps 1/60 s frames until the clock reaches `t`.
  void RunUntil(double t) {
    while (engine().preciseTime() < t - 1e-6) engine().Step(1.0f / 60);
  }
  double now() { return engine().preciseTime(); }

  // By name, or by a path of names from the first object with the first name ("A/B/C").
  engine::GameObject& Object(const std::string& path) {
    size_t slash = path.find('/');
    engine::GameObject* obj = engine().scene()->Find(path.substr(0, slash));
    while (obj && slash != std::string::npos) {
      size_t next = path.find('/', slash + 1);
      std::string name = path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
      engine::GameObject* child = nullptr;
      for (auto* c : obj->children())
        if (!child && c->name == name) child = c;
      obj = child;
      slash = next;
    }
    if (!obj) throw std::runtime_error("no object " + path);
    return *obj;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* c = Object(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
  std::string Text(const std::string& path) { return Get<engine::Text>(path).text; }
  float Fill(const std::string& path) { return Get<engine::Image>(path).fillAmount; }
};

// Every shown control is at least 90 units both ways, lies on the canvas (scrolled content
// aside) and overlaps no other control outside its own subtree.
void ExpectRoomyControlsApart(engine::Scene& scene);
