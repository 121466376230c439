// The word under the puzzle strip that says what the strip's gift (a bonus puzzle) is: shown the
// first time a strip shows one, for the player's whole life, and hidden at the player's first
// touch or key (no timer wakes a still screen). Held by UiManager, which updates it each frame;
// `tip` is optional. Main thread only.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class StripTip {
 public:
  engine::GameObject* tip = nullptr;

  // Called when the strip shows a gift: the first time ever, the tip eases in.
  void ShowOnce();
  void Update();
};
