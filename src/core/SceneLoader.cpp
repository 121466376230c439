/*
 * Decides at launch, from the stored FirstTime value, whether to stay in this scene or have
 * GameManager load the menu.
 */
#include "core/SceneLoader.h"

#include "core/GameManager.h"
#include "core/StoredPreferences.h"

int SceneLoader::first() const { return StoredPreferences::GetInt(pref::FirstTime); }

void SceneLoader::SetFirst(int value) { StoredPreferences::SetInt(pref::FirstTime, value); }

void SceneLoader::Start() {
  if (first() < 1) {
    StoredPreferences::SetInt(pref::FirsWord, 0);
    return;
  }
  GameManager::Instance()->LoadMenu();
}
