// One node of the saga map: the level's number, its look (locked, unlocked or selected) and its
// button, which opens the level page for the node's level, or, while the node is locked, shows
// `lockedNotice` for a second. A passed (unlocked) node shows its done badge, a locked one its
// lock badge; the selected node grows, pulses a few times every few seconds and shows
// `selectedCheck`, which the menu makes its Play button. Window_Graph creates nodes from its template and calls SetUp, Unlock and
// Select; the scene wires the button's press to OnClick. Main thread only.
#pragma once
#include "core/PlayerData.h"
#include "engine/Component.h"
#include "engine/Math.h"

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
  // Shown on the selected node only.
  engine::GameObject* selectedCheck = nullptr;
  // Optional badges: done on a passed node, the lock on a locked one.
  engine::GameObject* doneBadge = nullptr;
  engine::GameObject* lockBadge = nullptr;
  engine::Text* textDisplay = nullptr;
  // The number's colour, and its dimmer colour on a locked node.
  engine::Color numberColor, lockedNumberColor;
  engine::Button* _button = nullptr;
  int _level = 0;
  // The saved record at index `_level` when the node was set up; empty when there was none.
  LevelProggress _levelContrainer;
  // Shown for a second when a locked node is pressed; optional.
  engine::GameObject* lockedNotice = nullptr;
  static constexpr float kNoticeTime = 1;
  // The selected node's picture: its size, the breath of its pulse (one way, in seconds), how
  // many ways it breathes, and how long it rests large before breathing again. The rests let an
  // idle menu's machine sleep between breaths.
  static constexpr float kSelectedScale = 1.3f, kPulseGrowth = 1.1f, kPulseTime = 0.45f, kPulseRest = 2.5f;
  static constexpr int kPulseHalves = 4;

  void SetUp(int level);
  void Unlock();
  void Select();
  void Lock();
  void OnClick();
  bool IsLocked() const { return _locked; }

 private:
  // Locked until unlocked or selected; the button stays pressable so that a locked node can say so.
  bool _locked = true;
  bool _pulsing = false;
  void ShowBadges(bool done, bool locked);
  void StopPulsing();
  // Puts `selectedCheck` on the side of the node towards the middle of the map, where it has room.
  void FaceTheMiddle();
  // One way of the pulse, growing on even counts so that the last one settles; the next follows
  // until `halves` runs out.
  void Pulse(int halves);
};
