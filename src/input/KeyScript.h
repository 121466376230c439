// One on-screen key: shows its letter, turns a click of its button into a call of OnPushDown with
// its letter, plays the key sound, and ignores presses that follow each other within 0.1 s.
// The Button must be on the same object before the key is added (it is looked up on creation).
#pragma once
#include <string>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"

class KeyScript : public engine::Component {
 public:
  std::string _tiny;
  engine::Text* _childText = nullptr;
  engine::Text* _PopText = nullptr;
  engine::CallbackList<std::string> OnPushDown;
  engine::Button* _bttn = nullptr;
  bool _disable = false;

  const std::string& letter() const { return _tiny; }
  void SetLetter(const std::string& value) { _tiny = value; }

  void Awake() override;
  void SetUp();
  void OnPush();
  // A physical key's press: no touch bounce to filter, so a quick repeat ("ll") is kept.
  void PushFromKeyboard();
  void Restart() { _disable = false; }
  void DisableKey() { _bttn->interactable = false; }
  void EnableKey() { _bttn->interactable = true; }
};
