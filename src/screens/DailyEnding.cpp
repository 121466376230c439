/*
 * Runs the cleared screen's daily views from the wall clock, the statistics and the game manager's
 * current daily. Show writes the streak once and starts the countdown, which keeps itself going
 * through the owner's delayed calls. Share also uses the owner, to hide its notice later.
 */
#include "screens/DailyEnding.h"

#include <string>

#include "core/DailyData.h"
#include "core/DailyText.h"
#include "core/GameManager.h"
#include "core/Statistics.h"
#include "core/Streak.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "screens/Motion.h"

int DailyEnding::CurrentStreak() {
  return Streak::Current(Statistics::Instance()->streak(), engine::Engine::Get().platform().WallTime());
}

void DailyEnding::Show() {
  if (streak) streak->text = DailyText::Streak(CurrentStreak());
  TickNextDaily();
}

void DailyEnding::TickNextDaily() {
  if (!nextDaily) return;
  nextDaily->text = DailyText::NextIn(engine::Engine::Get().platform().WallTime());
  // Each tick books the next, so without a countdown view the chain never starts.
  owner_.Invoke("TickNextDaily", kTick, [this] { TickNextDaily(); });
}

void DailyEnding::Share() {
  GameManager* gm = GameManager::Instance();
  const DailyRecord* daily = gm->CurrentDaily();
  if (!daily) return;
  const int rows = gm->currentLevel().crossWords ? static_cast<int>(gm->currentLevel().crossWords->size()) : 0;
  const std::string said =
      DailyText::Shared(engine::Engine::Get().platform().Share(DailyText::Share(*daily, rows, CurrentStreak())));
  if (!sharedNotice || said.empty()) return;
  if (sharedText) sharedText->text = said;
  owner_.CancelInvoke("HideShared");
  // Only a hidden notice eases in: sharing again while it shows changes the text and restarts its
  // time.
  if (!sharedNotice->activeSelf()) motion::EaseIn(*sharedNotice);
  sharedNotice->SetActive(true);
  owner_.Invoke("HideShared", kSharedTime, [this] { sharedNotice->SetActive(false); });
}
