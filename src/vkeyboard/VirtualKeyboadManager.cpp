/*
 * Awake loads the layouts and then shows the panel, so keyBoard must be set by then. Typed text is
 * recorded and announced first, and writeInputString then also appends it to the selected field.
 * Backspace splits that field into UTF-8 characters and rebuilds it without the last one.
 */
#include "vkeyboard/VirtualKeyboadManager.h"

#include <vector>

#include "engine/Engine.h"
#include "vkeyboard/VirtualKeyBoard.h"
#include "vkeyboard/VirtualKeyBoardBehaviour.h"

namespace {
// The characters of a UTF-8 text, each as its own bytes, so that no character is cut in half.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (unsigned char c : text) {
    // Bytes of the form 10xxxxxx continue a character: in C3 A9, C3 masks to C0 and opens an
    // entry, while A9 masks to 80 and joins it.
    bool continuation = (c & 0xC0) == 0x80;
    if (continuation && !out.empty()) out.back() += static_cast<char>(c);
    else out.emplace_back(1, static_cast<char>(c));
  }
  return out;
}
}  // namespace

void VirtualKeyboadManager::Awake() {
  instance.Reset(this);
  capsLock = false;
  usingVirtualKeyBoard = false;
  virtualKeyboard = gameObject().GetComponent<VirtualKeyBoard>();
  LoadLayouts();
  // The flag was just set to false, so this flips it to true and shows the panel.
  chargeVirtualKeyBoard();
}

void VirtualKeyboadManager::LoadLayouts() {
  if (!virtualKeyboard) return;
  if (engine::Engine::Get().storage().Exists(virtualKeyboard->path())) {
    virtualKeyboard->loadKeyBoards();
    return;
  }
  if (json.empty()) return;
  auto text = engine::Engine::Get().resources().LoadText(json);
  auto list = text ? KeyBoardsFromText(*text) : std::nullopt;
  if (!list) {
    engine::Log("Keyboard layout resource missing or unreadable: " + json);
    return;
  }
  virtualKeyboard->SetListKeyBoard(std::move(*list));
}

void VirtualKeyboadManager::keyBoardOnOff() { keyBoardOnOff(!keyBoard->activeSelf()); }

void VirtualKeyboadManager::keyBoardOnOff(bool _on_off) {
  keyBoard->SetActive(_on_off);
  usingVirtualKeyBoard = keyBoard->activeSelf();
}

void VirtualKeyboadManager::chargeVirtualKeyBoard() {
  // Flips the flag, not the panel's own state as keyBoardOnOff() does.
  usingVirtualKeyBoard = !usingVirtualKeyBoard;
  keyBoardOnOff(usingVirtualKeyBoard);
}

void VirtualKeyboadManager::writeInputStringEvent(engine::GameObject& _obj) {
  if (auto* key = _obj.GetComponent<VirtualKeyBoardBehaviour>()) writeInputStringEvent(key->getStringInput(capsLock));
}

void VirtualKeyboadManager::writeInputStringEvent(const std::string& _letter) {
  currentInputString += _letter;
  lastInputString = _letter;
  eventWriteInputString.Invoke();
  eventWriteInputStringParameter.Invoke(lastInputString);
}

void VirtualKeyboadManager::writeInputString(engine::GameObject& _obj) {
  auto* key = _obj.GetComponent<VirtualKeyBoardBehaviour>();
  if (!key) return;
  // Copied: a listener may change the key while it is notified.
  std::string typed = key->getStringInput(capsLock);
  writeInputStringEvent(typed);
  // Read after the listeners have run, so one that changes the selection redirects this text.
  if (currentSelectText) currentSelectText->text += typed;
}

void VirtualKeyboadManager::backspace() {
  if (!currentSelectText) return;
  std::vector<std::string> characters = Characters(currentSelectText->text);
  engine::DeveloperLog(std::to_string(characters.size()));
  std::string kept;
  // Written as i + 1 < size because size() - 1 would wrap around on an empty text; of three
  // characters, 0 and 1 are kept.
  for (size_t i = 0; i + 1 < characters.size(); ++i) {
    engine::DeveloperLog(std::to_string(i));
    kept += characters[i];
    engine::DeveloperLog(std::to_string(i) + ".." + characters[i]);
  }
  currentSelectText->text = kept;
}

void VirtualKeyboadManager::CapsLock() {
  capsLock = !capsLock;
  chargeCapsLock.Invoke(capsLock);
}
