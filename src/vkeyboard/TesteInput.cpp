/*
 * Subscribes in Start and unsubscribes through a handle, so a manager that went away first is
 * skipped rather than called.
 */
#include "vkeyboard/TesteInput.h"

#include "vkeyboard/VirtualKeyboadManager.h"

void TesteInput::Start() {
  VirtualKeyboadManager* manager = VirtualKeyboadManager::instance.get();
  if (!manager) return;
  manager->currentSelectText = write;
  _manager.Reset(manager);
  _subscription = manager->eventWriteInputString.Add([this] { HandleWrite(); });
}

void TesteInput::OnDisable() {
  if (VirtualKeyboadManager* manager = _manager.get()) manager->eventWriteInputString.Remove(_subscription);
  // Emptied so that OnDestroy, running after OnDisable, finds no manager and removes nothing
  // twice.
  _manager.Reset();
}

void TesteInput::HandleWrite() {
  if (VirtualKeyboadManager* manager = _manager.get(); manager && write) write->text += manager->lastInputString;
}
