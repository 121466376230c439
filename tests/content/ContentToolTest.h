// Fixture for the authoring components: a live engine whose working folder is its temporary data
// folder (the generator writes relative to it), and a helper that runs one component's scene.
#pragma once
#include <filesystem>

#include "TestSupport.h"

class ContentToolTest : public EngineTest {
 protected:
  ContentToolTest() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dataDir); }
  ~ContentToolTest() override { std::filesystem::current_path(previous_); }

  // Builds a scene holding one configured T and runs its first frame, so its Start has run.
  template <class T, class Configure>
  T& RunScene(Configure configure) {
    T* made = nullptr;
    engine().RegisterScene(0, [&](engine::Scene& s) { made = &s.CreateObject("tool").AddComponent<T>(configure); });
    engine().LoadScene(0);
    Frames(1);
    return *made;
  }
  void Dictionary(const std::string& text) { engine().resources().Register("ospd", text); }

 private:
  std::filesystem::path previous_;
};
