/*
 * Looks up the label once, in Start, so a first child added or replaced later is not picked up by
 * RefreshLabel.
 */
#include "vkeyboard/VirtualKeyBoardBehaviour.h"

#include "engine/GameObject.h"

const std::string& VirtualKeyBoardBehaviour::getStringInput(bool) const { return _tiny; }

void VirtualKeyBoardBehaviour::RefreshLabel() {
  if (_childText) _childText->text = _tiny;
}

void VirtualKeyBoardBehaviour::Start() {
  auto& children = gameObject().children();
  _childText = children.empty() ? nullptr : children.front()->GetComponent<engine::Text>();
  RefreshLabel();
}
