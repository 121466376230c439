#include "screens/SagaDisplay.h"

#include <string>

#include "core/SavingManager.h"
#include "engine/Renderers.h"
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
  back->sprite = unlocked;
  selectedCheck->SetActive(false);
  _locked = false;
}

void SagaDisplay::Select() {
  back->sprite = selected;
  selectedCheck->SetActive(true);
  _locked = false;
}

void SagaDisplay::Lock() {
  back->sprite = locked;
  selectedCheck->SetActive(false);
  _locked = true;
}

void SagaDisplay::OnClick() {
  if (!_locked) {
    MenuDisplay::Instance()->ShowLevelSelector(_level);
    return;
  }
  if (!lockedNotice) return;
  lockedNotice->SetActive(true);
  CancelInvoke("HideNotice");
  engine::GameObject* notice = lockedNotice;
  Invoke("HideNotice", kNoticeTime, [notice] { notice->SetActive(false); });
}
