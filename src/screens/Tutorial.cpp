#include "screens/Tutorial.h"

#include <algorithm>

#include "board/WordManager.h"
#include "board/WordScript.h"
#include "core/GameManager.h"
#include "core/StoredPreferences.h"
#include "engine/Renderers.h"
#include "screens/PoweUpDisplay.h"
#include "screens/UiManager.h"

void Tutorial::Start() {
  GameManager* game = GameManager::Instance();
  game->SetCoin(5);
  if (!title.empty() && ui && ui->_levelText) ui->_levelText->text = title;
  activeTut = tuts.empty() ? nullptr : tuts.front();
  GenerateLevel(tutorial);
  game->OnWordCorrectDone.Add([this] { OnWordCorrectDone(); });
  game->OnPowerUpUsed.Add([this] { NextStep(); });
  if (ui) {
    ui->OnWordSpelled.Add([this] {
      _wordSpelled = true;
      ShowNextStep();
    });
  }
  // Locked before the first frame is drawn, so it never shows unlocked; Late locks it again once
  // the game's own start has refreshed the buttons.
  if (power) power->Lock();
  Invoke("Late", 0.1f, [this] { Late(); });
}

void Tutorial::GenerateLevel(const LevelConteiner& level) {
  const auto& rows = *level.crossWords;
  for (size_t k = 0; k < rows.size(); ++k) {
    WordScript& row = wordTemplate(scene(), &gameObject());
    row.SetUp(rows[k], rows[k].index, static_cast<int>(k));
    row.OnWordCorrect.Add([this](WordScript* w) { OnWordCorrect(w); });
    // With the default spacings, row 3 with index 2 sits at x = -2, y = -3.
    row.gameObject().localPosition = {-_spaceing * static_cast<float>(rows[k].index), _spaceingY * static_cast<float>(k), 0};
    engine::Vector3 p = gameObject().position();
    gameObject().SetPosition({0, p.y, p.z});
    WordManager::Instance()->OnWordSpawned(&row);
  }
  GameManager::Instance()->SetCurrentLevel(level);
}

void Tutorial::OnWordCorrect(WordScript*) { NextStep(); }

void Tutorial::NextStep() {
  GameManager::Instance()->ResetPowerUps();
  if (activeTut) activeTut->SetActive(false);
  ++tutIndex;
  if (tutIndex == 2) {
    // Enough for the power-up; never fewer than the counter shows, so it does not drop and rise.
    GameManager* game = GameManager::Instance();
    game->SetCoin(std::max(game->Coin(), 5));
    if (power) power->Unlock();
  }
}

void Tutorial::OnWordCorrectDone() { ShowNextStep(); }

void Tutorial::ShowNextStep() {
  // The last steps talk about the spelled-out word: they wait for its letters to land.
  if (GameManager::Instance()->gameOver && !_wordSpelled) return;
  if (tutIndex < static_cast<int>(tuts.size())) {
    activeTut = tuts[tutIndex];
    activeTut->SetActive(true);
  }
}

void Tutorial::NextSteping() {
  if (activeTut) activeTut->SetActive(false);
  ++tutIndex;
  if (tutIndex < static_cast<int>(tuts.size())) {
    activeTut = tuts[tutIndex];
    activeTut->SetActive(true);
  }
}

void Tutorial::OnTutorialKeyPlressed(engine::Button* key) {
  if (tutIndex <= 0 && key) key->interactable = false;
}

void Tutorial::OnTutorialDone() {
  // While this value is 0 or less, the cleared screen fills the gift bar outright.
  StoredPreferences::SetInt(pref::FirstTime, 1);
  GameManager::Instance()->LoadGame();
}

void Tutorial::Late() {
  if (power) power->Lock();
}
