// Bridges the physical keyboard to the kit while the on-screen keyboard is hidden: each frame a
// Backspace goes to the manager's backspace(), any other key types the frame's typed text (which
// may be empty). Idle while there is no manager instance or its panel is shown. Place it anywhere
// in the scene; it owns nothing.
#pragma once
#include "engine/Component.h"

class VirtualKeyBoardInput : public engine::Component {
 public:
  void Update() override;
};
