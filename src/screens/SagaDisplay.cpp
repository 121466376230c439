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
  selectedCheck->SetActive(false);
  _button->interactable = false;
}

void SagaDisplay::Unlock() {
  back->sprite = unlocked;
  selectedCheck->SetActive(false);
  _button->interactable = true;
}

void SagaDisplay::Select() {
  back->sprite = selected;
  selectedCheck->SetActive(true);
  _button->interactable = true;
}

void SagaDisplay::Lock() {
  back->sprite = locked;
  selectedCheck->SetActive(false);
  _button->interactable = false;
}

void SagaDisplay::OnClick() { MenuDisplay::Instance()->ShowLevelSelector(_level); }
