// The front of the virtual keyboard kit: shows and hides the keyboard panel, collects what the
// keys type into currentInputString, edits the selected text field (typing and backspace), keeps
// the caps-lock switch, and notifies listeners. `keyBoard` (the panel) is set by the scene, and
// the VirtualKeyBoard must be on the same object before this component is added; every other
// reference is optional. `instance` is the manager created last; it reads as empty once that
// manager's scene is gone.
//
// Start-up layouts: the ones saved in the data folder (VirtualKeyBoard::SaveKeyBoard) when there
// are any, otherwise those of the text resource named by `json`, otherwise none (no list).
// Keys call writeInputStringEvent or writeInputString from their buttons; VirtualKeyBoardInput
// feeds the physical keyboard in while the panel is hidden. Main thread only; callbacks run
// synchronously, in the order they were added.
#pragma once
#include <string>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Renderers.h"

class VirtualKeyBoard;

using Keyboard = engine::CallbackList<>;
template <class T>
using KeyboardParameter = engine::CallbackList<T>;

class VirtualKeyboadManager : public engine::Component {
 public:
  static inline engine::Handle<VirtualKeyboadManager> instance;

  std::string currentInputString;
  std::string lastInputString;
  bool capsLock = false;
  bool usingVirtualKeyBoard = false;
  engine::GameObject* keyBoard = nullptr;
  VirtualKeyBoard* virtualKeyboard = nullptr;
  std::string json;  // name of a layout resource; empty when there is none
  KeyboardParameter<std::string> eventWriteInputStringParameter;
  Keyboard eventWriteInputString;
  KeyboardParameter<bool> chargeCapsLock;
  engine::Text* currentSelectText = nullptr;

  void keyBoardOnOff();
  void keyBoardOnOff(bool _on_off);
  void chargeVirtualKeyBoard();
  void clearInputString() { currentInputString.clear(); }
  // Types the `tiny` of the key on _obj (nothing when it carries no VirtualKeyBoardBehaviour).
  void writeInputStringEvent(engine::GameObject& _obj);
  void writeInputStringEvent(const std::string& _letter);
  // Types like writeInputStringEvent, then also appends the text to currentSelectText.
  void writeInputString(engine::GameObject& _obj);
  // Drops the last character (UTF-8 aware) of currentSelectText; currentInputString keeps it.
  void backspace();
  void CapsLock();

  void Awake() override;

 private:
  void LoadLayouts();
};
