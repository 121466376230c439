#include "screens/MenuDisplay.h"

#include "core/GameManager.h"
#include "core/SceneId.h"
#include "core/StoredPreferences.h"
#include "engine/Engine.h"
#include "screens/PuzzleSelector.h"
#include "screens/TabGroup.h"

void MenuDisplay::Start() {
  // Read now: the map records the level it shows when it unlocks it.
  _newLevel = StoredPreferences::GetInt(pref::MapLevel) < GameManager::Instance()->CalculateLevel() / 5;
  Invoke("ShowStart", kShowStartDelay, [this] { ShowStart(); });
}

void MenuDisplay::ShowStart() {
  // A tab the player pressed in the first half second stays: the level page is only filled.
  if (_tabs && _tabs->picked()) {
    _levelSelector->SetUp(GameManager::Instance()->LevelIndex());
    return;
  }
  // A level just reached: the map, where it unlocks.
  if (_tabs && _newLevel) {
    _levelSelector->SetUp(GameManager::Instance()->LevelIndex());
    return;
  }
  // Back from a daily puzzle, the player sees the daily page again.
  if (_tabs && _dailyTab && engine::Engine::Get().previousScene() == SceneIndex(SceneId::Daily)) {
    _levelSelector->SetUp(GameManager::Instance()->LevelIndex());
    _tabs->OnTabSelected(_dailyTab);
    return;
  }
  ShowLevelSelector(GameManager::Instance()->LevelIndex());
}

void MenuDisplay::ShowLevelSelector(int level) {
  // Filled behind another tab the page would stay unseen.
  if (_tabs && _levelTab) _tabs->OnTabSelected(_levelTab);
  _levelSelector->gameObject().SetActive(true);
  _levelSelector->SetUp(level);
}
