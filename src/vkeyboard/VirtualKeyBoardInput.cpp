/*
 * Makes at most one manager call per frame: Backspace is tested first, and text typed in that same
 * frame is then dropped.
 */
#include "vkeyboard/VirtualKeyBoardInput.h"

#include "engine/Engine.h"
#include "vkeyboard/VirtualKeyboadManager.h"

void VirtualKeyBoardInput::Update() {
  VirtualKeyboadManager* manager = VirtualKeyboadManager::instance.get();
  if (!manager || manager->usingVirtualKeyBoard) return;
  const engine::Input& input = engine::Engine::Get().input();
  if (input.GetKeyDown(engine::Key::Backspace)) manager->backspace();
  else if (input.anyKeyDown()) manager->writeInputStringEvent(input.inputString());
}
