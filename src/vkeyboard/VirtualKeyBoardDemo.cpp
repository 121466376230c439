/*
 * Runs each demo control against the VirtualKeyBoard held by the manager, then goes through
 * Select, which brings the selection back into range and rewrites the status line. The count is
 * read from the list each time, so the selection follows layouts being added or removed.
 */
#include "vkeyboard/VirtualKeyBoardDemo.h"

#include <cctype>
#include <string>

#include "engine/GameObject.h"
#include "vkeyboard/VirtualKeyBoard.h"
#include "vkeyboard/VirtualKeyBoardBehaviour.h"
#include "vkeyboard/VirtualKeyboadManager.h"

void VirtualKeyBoardDemo::Start() {
  _capsSubscription = manager->chargeCapsLock.Add([this](bool on) { OnCapsLock(on); });
  ShowCaps(manager->capsLock);
  Select(0);
}

// The listener captures `this`, so it has to be removed before the object goes; the manager must
// still be alive at this point.
void VirtualKeyBoardDemo::OnDestroy() { manager->chargeCapsLock.Remove(_capsSubscription); }

int VirtualKeyBoardDemo::Count() const {
  auto& list = manager->virtualKeyboard->listKeyBoard();
  return list ? static_cast<int>(list->size()) : 0;
}

void VirtualKeyBoardDemo::Select(int index) {
  int count = Count();
  // The remainder of a negative number is negative in C++, hence the added count: with three
  // layouts, -1 gives -1 + 3 = 2, the last one, and 3 gives 0.
  _selected = count == 0 ? 0 : ((index % count) + count) % count;
  ShowStatus();
}

void VirtualKeyBoardDemo::SaveLayout() {
  VirtualKeyBoard& keyboard = *manager->virtualKeyboard;
  // Set before the capture, which copies the name. With two layouts stored, the new one is "Layout
  // 3".
  keyboard.SetNameVirtualKeyBoard("Layout " + std::to_string(Count() + 1));
  keyboard.saveVirtualKeyBoard();
  keyboard.SaveKeyBoard();
  Select(Count() - 1);
}

void VirtualKeyBoardDemo::UpdateLayout() {
  manager->virtualKeyboard->updateVirtualKeyBoard(_selected);
  if (Count() > 0) manager->virtualKeyboard->SaveKeyBoard();
  Select(_selected);
}

void VirtualKeyBoardDemo::CopyLayout() {
  // The last layout has no next one to overwrite, and copying does not wrap around to the first.
  if (_selected + 1 >= Count()) return;
  manager->virtualKeyboard->copyToUseVirtualKeyBoard(_selected + 1, _selected);
  manager->virtualKeyboard->SaveKeyBoard();
  Select(_selected + 1);
}

void VirtualKeyBoardDemo::ApplyLayout() {
  if (manager->virtualKeyboard->useVirtualKeyBoard(_selected)) RefreshLabels();
  Select(_selected);
}

void VirtualKeyBoardDemo::DeleteLayout() {
  if (Count() == 0) return;
  manager->virtualKeyboard->deleteKeyBoard(_selected);
  manager->virtualKeyboard->SaveKeyBoard();
  // The following layout has moved into the freed place and becomes selected; after deleting the
  // last, the new last is. Deleting the only layout passes -1, which Select turns into 0.
  Select(_selected < Count() ? _selected : Count() - 1);
}

void VirtualKeyBoardDemo::OnCapsLock(bool on) {
  if (engine::GameObject* panel = manager->virtualKeyboard->panel())
    for (auto* key : panel->GetComponentsInChildren<VirtualKeyBoardBehaviour>(true)) {
      std::string text = key->tiny();
      // The cast to unsigned char is required: toupper and tolower are undefined for negative
      // values, which a plain char may hold.
      for (char& c : text) c = static_cast<char>(on ? std::toupper(static_cast<unsigned char>(c))
                                                    : std::tolower(static_cast<unsigned char>(c)));
      key->SetTiny(text);
    }
  RefreshLabels();
  ShowCaps(on);
}

void VirtualKeyBoardDemo::ShowCaps(bool on) {
  if (capsLabel) capsLabel->text = on ? "Caps on" : "Caps off";
}

void VirtualKeyBoardDemo::RefreshLabels() {
  if (engine::GameObject* panel = manager->virtualKeyboard->panel())
    for (auto* key : panel->GetComponentsInChildren<VirtualKeyBoardBehaviour>(true)) key->RefreshLabel();
}

void VirtualKeyBoardDemo::ShowStatus() {
  if (!status) return;
  int count = Count();
  if (count == 0) {
    status->text = "No layouts saved";
    return;
  }
  const StructKeyBoard& layout = (*manager->virtualKeyboard->listKeyBoard())[_selected];
  status->text = std::to_string(_selected + 1) + " of " + std::to_string(count) + ": " + layout.namePainel;
}

