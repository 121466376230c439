/*
 * Pairs letters with key components by index when the scene starts; the later lookups and the
 * switching off of keys go by the letter each key was given then.
 */
#include "input/KeyboardManger.h"

#include "engine/GameObject.h"
#include "engine/ReferenceCheck.h"
#include "engine/Tween.h"
#include "input/InputManager.h"
#include "input/KeyScript.h"

void KeyboardManger::Start() {
  _keyButtons = gameObject().GetComponentsInChildren<KeyScript>();
  InputManager* input = InputManager::Instance();
  // The shorter list sets the bound, so a key found after the 26th gets neither a letter nor a
  // listener here.
  for (size_t i = 0; i < keys.size() && i < _keyButtons.size(); ++i) {
    _keyButtons[i]->SetLetter(keys[i]);
    _keyButtons[i]->SetUp();
    _keyButtons[i]->OnPushDown.Add([input](const std::string& l) { input->OnKeyPushed(l); });
  }
  if (backSpace) backSpace->OnPushDown.Add([input](const std::string& t) { input->OnBackSpacePushed(t); });
}

void KeyboardManger::EnableAll() {
  for (auto* k : _keyButtons) k->EnableKey();
}

// For "hello" only h, e, l and o among the letter keys stay on. The match is case-sensitive and
// `keys` is lower case, so the word must be too.
void KeyboardManger::DisableExtra(const std::string& word) {
  std::vector<KeyScript*> used;
  for (auto* k : _keyButtons)
    if (word.find(k->letter()) != std::string::npos) used.push_back(k);
  for (auto* k : _keyButtons) k->DisableKey();
  for (auto* k : used) k->EnableKey();
}

void KeyboardManger::SetResting(bool rest) {
  // Repeated calls with the same state stop here, so the wake tween starts only on a real change.
  if (!resting || resting->dimmed == rest) return;
  resting->dimmed = rest;
  if (rest) return;
  engine::GameObject* panel = &gameObject();
  engine::tween::Value(*panel, kWakeScale, 1, kWakeTime, [panel](float s) { panel->localScale = {s, s, 1}; });
}

KeyScript* KeyboardManger::KeyFor(const std::string& letter) const {
  for (size_t i = 0; i < keys.size() && i < _keyButtons.size(); ++i)
    if (_keyButtons[i]->letter() == letter) return _keyButtons[i];
  return nullptr;
}

void KeyboardManger::CheckReferences(engine::ReferenceCheck& check) const {
  check.Require(backSpace, "backSpace");
}
