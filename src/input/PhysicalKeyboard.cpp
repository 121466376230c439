/*
 * Routes each key press the engine reports in a frame either through an on-screen key, the home
 * button or straight to the InputManager's row selection.
 */
#include "input/PhysicalKeyboard.h"

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "input/InputManager.h"
#include "input/KeyScript.h"
#include "input/KeyboardManger.h"

namespace {
void Press(KeyScript* key) {
  // Null is a normal case: KeyFor finds no key for some letters, and the backspace key may be
  // unset.
  if (key) key->PushFromKeyboard();
}
}  // namespace

void PhysicalKeyboard::Start() { engine::Engine::Get().eventSystem().arrowsMoveFocus = false; }

void PhysicalKeyboard::Update() {
  // Presses are handled one by one in list order, so several in one frame all count.
  for (const engine::KeyPress& press : engine::Engine::Get().input().keysDown()) {
    switch (press.key) {
      case engine::Key::Letter:
        if (keyboard) Press(keyboard->KeyFor(std::string(1, press.letter)));
        break;
      case engine::Key::Backspace:
        if (keyboard) Press(keyboard->backSpace);
        break;
      case engine::Key::Up: InputManager::Instance()->SelectPrevWord(); break;
      case engine::Key::Down: InputManager::Instance()->SelectNextWord(); break;
      case engine::Key::Escape:
        if (homeButton) homeButton->OnPointerClick();
        break;
      default: break;
    }
  }
}
