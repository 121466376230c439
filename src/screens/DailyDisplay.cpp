/*
 * Fills the menu's daily page from the store's record of solved days, redrawing the whole page on
 * each Refresh. Share borrows the status line for its message and books a Refresh to bring the
 * usual text back. Play leaves the chosen day's number in the preferences before it loads the
 * daily scene.
 */
#include "screens/DailyDisplay.h"

#include "core/DailyStore.h"
#include "core/DailyText.h"
#include "core/SceneId.h"
#include "core/StoredPreferences.h"
#include "engine/Calendar.h"
#include "engine/Engine.h"
#include "engine/ReferenceCheck.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "screens/DailyEnding.h"

void DailyDisplay::Play(int daysAgo) {
  StoredPreferences::SetInt(pref::DailyDay, static_cast<int>(DailyStore::Today() - daysAgo));
  LoadScene(SceneId::Daily);
}

void DailyDisplay::Refresh() {
  DailyStore* store = DailyStore::Instance();
  const int64_t today = DailyStore::Today();
  const bool solved = store->Solved(today);
  date->text = DailyText::LongDate(today);
  status->text = solved ? "Solved: come back tomorrow" : "Not solved yet";
  status->color = solved ? solvedColor : waitingColor;
  playLabel->text = solved ? "VIEW" : "PLAY";
  // Without a share button PLAY keeps its lone place even when today's is solved.
  if (play) play->anchoredPosition = solved && share ? playBeside : playAlone;
  if (share) share->SetActive(solved);
  int current = DailyEnding::CurrentStreak();
  streak->text = "Streak: " + std::to_string(current) + (current == 1 ? " day" : " days");
  for (size_t k = 0; k < days.size(); ++k) {
    // Entry 0 is yesterday: with today as day 100, entry 2 shows day 97.
    const int64_t day = today - 1 - static_cast<int64_t>(k);
    engine::CivilDate civil = engine::DateOfDay(day);
    days[k].number->text = std::to_string(civil.day);
    days[k].month->text = DailyText::ShortMonth(day);
    const bool done = store->Solved(day);
    days[k].card->sprite = done ? solvedCard : card;
    days[k].solvedMark->SetActive(done);
  }
  if (tabTodo) tabTodo->SetActive(!solved);
  if (tabSolved) tabSolved->SetActive(solved);
}

void DailyDisplay::Share() {
  const DailyRecord* record = DailyStore::Instance()->data.Find(DailyStore::Today());
  if (!record || !record->solved) return;
  // The row count comes from the saved record, whereas DailyEnding::Share takes it from the level
  // being played.
  const int rows = static_cast<int>(record->progress.wordData.size());
  const std::string said =
      DailyText::Shared(engine::Engine::Get().platform().Share(DailyText::Share(*record, rows, DailyEnding::CurrentStreak())));
  if (said.empty()) return;
  status->text = said;
  // A second share within kCopiedTime drops the Refresh booked by the first, which would cut the
  // new message short.
  CancelInvoke("Refresh");
  Invoke("Refresh", kCopiedTime, [this] { Refresh(); });
}

void DailyDisplay::CheckReferences(engine::ReferenceCheck& check) const {
  check.Require(date, "date");
  check.Require(status, "status");
  check.Require(playLabel, "playLabel");
  check.Require(streak, "streak");
  check.Require(card, "card");
  check.Require(solvedCard, "solvedCard");
}
