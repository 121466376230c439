// One node of the saga map: the level's number, its look (locked, unlocked or selected) and its
// button, which opens the level page for the node's level, or, while the node is locked, shows
// `lockedNotice` for a second. Window_Graph creates nodes from its
// template and calls SetUp, Unlock and Select; the scene wires the button's press to OnClick.
// Main thread only.
#pragma once
#include "core/PlayerData.h"
#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

class SagaDisplay : public engine::Component {
 public:
  engine::Image* back = nullptr;
  const engine::Sprite* selected = nullptr;
  const engine::Sprite* unlocked = nullptr;
  const engine::Sprite* locked = nullptr;
  engine::GameObject* selectedCheck = nullptr;
  engine::Text* textDisplay = nullptr;
  engine::Button* _button = nullptr;
  int _level = 0;
  // The saved record at index `_level` when the node was set up; empty when there was none.
  LevelProggress _levelContrainer;
  // Shown for a second when a locked node is pressed; optional.
  engine::GameObject* lockedNotice = nullptr;
  static constexpr float kNoticeTime = 1;

  void SetUp(int level);
  void Unlock();
  void Select();
  void Lock();
  void OnClick();
  bool IsLocked() const { return _locked; }

 private:
  // Locked until unlocked or selected; the button stays pressable so that a locked node can say so.
  bool _locked = true;
};
