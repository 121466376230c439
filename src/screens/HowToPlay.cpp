/*
 * Steps through the help pages. Open, Next and Back all go through Show, which keeps the page
 * number, the visible page, the buttons and the step text in agreement.
 */
#include "screens/HowToPlay.h"

#include <string>

#include "engine/ReferenceCheck.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"

void HowToPlay::Open() {
  panel->SetActive(true);
  Show(0);
}

void HowToPlay::Next() {
  // With four pages, page_ 3 is the last, so Next closes the panel.
  if (page_ + 1 < static_cast<int>(pages.size()))
    Show(page_ + 1);
  else
    Close();
}

void HowToPlay::Back() {
  if (page_ > 0) Show(page_ - 1);
}

void HowToPlay::Close() { panel->SetActive(false); }

void HowToPlay::Show(int page) {
  page_ = page;
  // Pages count from 0 here and from 1 in the step text.
  for (size_t k = 0; k < pages.size(); ++k) pages[k]->SetActive(static_cast<int>(k) == page);
  const bool last = page + 1 == static_cast<int>(pages.size());
  back->interactable = page > 0;
  nextLabel->text = last ? "DONE" : "NEXT";
  step->text = std::to_string(page + 1) + " / " + std::to_string(pages.size());
}

void HowToPlay::CheckReferences(engine::ReferenceCheck& check) const {
  check.Require(panel, "panel");
  check.RequireEach(pages, "pages");
  check.Require(back, "back");
  check.Require(nextLabel, "nextLabel");
  check.Require(step, "step");
}
