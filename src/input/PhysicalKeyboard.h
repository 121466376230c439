// Every touch action has a keyboard way too: a letter key presses the matching on-screen key
// through its button (its sound and interactable state apply; the 0.1 s touch-bounce rule does not:
// a quick "ll" types both), Backspace presses
// the backspace key, Up and Down select the previous and next unsolved row, Escape presses the
// home button when there is one. The arrows are the rows' here, so they leave the keyboard's focus
// to Tab.
#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

class KeyboardManger;

class PhysicalKeyboard : public engine::Component {
 public:
  KeyboardManger* keyboard = nullptr;
  engine::Button* homeButton = nullptr;
  void Start() override;
  void Update() override;
};
