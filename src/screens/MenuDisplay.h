// The menu's single-instance service: opens the level page for the reached level 0.5 s after the
// menu starts, and for any level a saga node asks for. The menu scene places one and configures
// `_levelSelector`; saga nodes reach it through Instance(). Main thread only.
#pragma once
#include "core/Singleton.h"

class PuzzleSelector;

class MenuDisplay : public Singleton<MenuDisplay> {
 public:
  static constexpr float kShowStartDelay = 0.5f;

  PuzzleSelector* _levelSelector = nullptr;

  void ShowStart();
  void ShowLevelSelector(int level);

  void Start() override;
};
