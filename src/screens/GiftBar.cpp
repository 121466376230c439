#include "screens/GiftBar.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/StoredPreferences.h"
#include "engine/Renderers.h"
#include "engine/Tween.h"
#include "engine/Ui.h"

float GiftBar::Progress() { return StoredPreferences::GetFloat(pref::GiftProgress); }

void GiftBar::SetProgress(float value) {
  StoredPreferences::SetFloat(pref::GiftProgress, std::clamp(value, 0.0f, 1.0f));
}

std::string GiftBar::PercentText(float p) { return std::to_string(static_cast<int>(p * 100.0f)) + "%"; }

void GiftBar::Claim() {
  if (clear_.done) return;
  clear_.done = true;
  GameManager* gm = GameManager::Instance();
  // A missing record reads as an empty one: not claimed yet.
  LevelProggress* record = gm->CurrentRecord();
  clear_.first = !gm->replay && !(record && record->claimed);
  if (!clear_.first) return;
  clear_.from = Progress();
  SetProgress(Progress() + kGiftShare);
  if (StoredPreferences::GetInt(pref::FirstTime) <= 0) SetProgress(1);
  clear_.bar = Progress();
  // A store that records nothing (the tutorial's) must not mark the puzzle at its index claimed:
  // the tutorial's puzzle is not that puzzle.
  if (record && gm->RecordsProgress()) {
    record->claimed = true;
    gm->SaveProgress();
  }
  if (clear_.bar >= 1) {
    SetProgress(0);
    gm->PayLater(kGiftCoins);  // they fly in when the gift opens
  }
}

void GiftBar::Show(float p) {
  fill->fillAmount = p;
  percent->text = PercentText(p);
}

void GiftBar::ShowStored() { Show(Progress()); }

void GiftBar::FillUp() {
  const float from = clear_.from, to = clear_.bar;
  Show(from);
  engine::Image* bar = fill;
  engine::Text* label = percent;
  engine::tween::Value(bar->gameObject(), from, to, kFillTime, [bar, label](float v) {
    bar->fillAmount = v;
    label->text = PercentText(v);
  }).OnComplete([bar, label, to] {
    bar->fillAmount = to;
    label->text = PercentText(to);
  });
}
