/*
 * Passes a press on to the listeners, the sound and the haptics, and closes the key for a moment
 * by one flag that a timer reopens.
 */
#include "input/KeyScript.h"

#include "engine/GameObject.h"
#include "feedback/AuidoManager.h"
#include "feedback/HapticManager.h"

void KeyScript::Awake() { _bttn = gameObject().GetComponent<engine::Button>(); }

void KeyScript::SetUp() {
  if (_childText) _childText->text = _tiny;
  if (_PopText) _PopText->text = _tiny;
}

void KeyScript::OnPush() {
  if (_disable) return;
  _disable = true;
  Invoke("Restart", 0.1f, [this] { Restart(); });
  OnPushDown.Invoke(_tiny);
  AuidoManager::Instance()->OnKeyPressed();
  HapticManager::Instance()->Selection();
}

void KeyScript::PushFromKeyboard() {
  // Reopens the key before its timer has run out.
  _disable = false;
  if (_bttn) _bttn->OnPointerClick();
}
