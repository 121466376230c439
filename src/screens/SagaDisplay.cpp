/*
 * Switches a saga node between its three looks and drives the selected node's pulse. SetUp leaves
 * the node locked, so Unlock or Select must come after it. The pulse is a chain of tweens, each
 * starting the next on completion, with a delayed call between rounds; `_pulsing` decides whether
 * another round follows.
 */
#include "screens/SagaDisplay.h"

#include <cmath>
#include <string>

#include "core/SavingManager.h"
#include "engine/Renderers.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "screens/MenuDisplay.h"

void SagaDisplay::SetUp(int level) {
  _level = level;
  const LevelProggress* record = SavingManager::Instance()->ProgressAt(level);
  _levelContrainer = record ? *record : LevelProggress{};
  textDisplay->text = std::to_string(level + 1);
  Lock();
}

void SagaDisplay::Unlock() {
  StopPulsing();
  back->sprite = unlocked;
  selectedCheck->SetActive(false);
  ShowBadges(true, false);
  _locked = false;
}

void SagaDisplay::Select() {
  back->sprite = selected;
  selectedCheck->SetActive(true);
  ShowBadges(false, false);
  _locked = false;
  // Selecting a node that already pulses must not start a second chain scaling the same picture.
  if (!_pulsing) Pulse(kPulseHalves);
  _pulsing = true;
  FaceTheMiddle();
}

void SagaDisplay::FaceTheMiddle() {
  auto* shown = selectedCheck->GetComponent<engine::RectTransform>();
  auto* own = gameObject().GetComponent<engine::RectTransform>();
  engine::GameObject* parent = gameObject().parent();
  auto* area = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
  if (!shown || !own || !area) return;
  // On a map 1000 wide, a node at x = 700 is past 500, so the check goes to its left. Taking the
  // absolute value first makes repeated calls give the same side.
  bool rightOfMiddle = own->anchoredPosition.x >= area->rectSize().x / 2;
  shown->anchoredPosition.x = (rightOfMiddle ? -1 : 1) * std::fabs(shown->anchoredPosition.x);
}

void SagaDisplay::Lock() {
  StopPulsing();
  back->sprite = locked;
  selectedCheck->SetActive(false);
  ShowBadges(false, true);
  _locked = true;
}

// Cancelling removes only a waiting round; a chain in mid-tween runs out its halves and then stops
// because the flag is clear.
void SagaDisplay::StopPulsing() {
  _pulsing = false;
  CancelInvoke("Pulse");
}

void SagaDisplay::ShowBadges(bool done, bool locked) {
  textDisplay->color = locked ? lockedNumberColor : numberColor;
  if (doneBadge) doneBadge->SetActive(done);
  if (lockBadge) lockBadge->SetActive(locked);
}

// From 4 the scale targets are 1.43, 1.3, 1.43 and 1.3; at 0 the picture rests for 2.5 seconds
// before the next round.
void SagaDisplay::Pulse(int halves) {
  if (halves <= 0) {
    if (_pulsing) Invoke("Pulse", kPulseRest, [this] { Pulse(kPulseHalves); });
    return;
  }
  float s = kSelectedScale * (halves % 2 == 0 ? kPulseGrowth : 1);
  engine::tween::Scale(back->gameObject(), {s, s, 1}, kPulseTime)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([this, halves] { Pulse(halves - 1); });
}

void SagaDisplay::OnClick() {
  if (!_locked) {
    MenuDisplay::Instance()->ShowLevelSelector(_level);
    return;
  }
  if (!lockedNotice) return;
  lockedNotice->SetActive(true);
  // Pressing again restarts the countdown instead of letting the earlier one hide the notice
  // early.
  CancelInvoke("HideNotice");
  engine::GameObject* notice = lockedNotice;
  Invoke("HideNotice", kNoticeTime, [notice] { notice->SetActive(false); });
}
