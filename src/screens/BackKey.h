// Escape (and a phone's back key, which the front ends report as Escape) steps back on screens
// that have no home button for PhysicalKeyboard to press: the menu asks before the game quits, the
// keyboard kit goes back to the menu. The scene builder sets `onBack`; the component only listens.
#pragma once
#include <functional>

#include "engine/Component.h"

class BackKey : public engine::Component {
 public:
  std::function<void()> onBack;
  void Update() override;
};
