#include "screens/MenuDisplay.h"

#include "core/GameManager.h"
#include "screens/PuzzleSelector.h"

void MenuDisplay::Start() { Invoke("ShowStart", kShowStartDelay, [this] { ShowStart(); }); }

void MenuDisplay::ShowStart() { ShowLevelSelector(GameManager::Instance()->LevelIndex()); }

void MenuDisplay::ShowLevelSelector(int level) {
  _levelSelector->gameObject().SetActive(true);
  _levelSelector->SetUp(level);
}
