/*
 * The start and a press share one path, which swaps the visible page and the selected tab
 * together.
 */
#include "screens/TabGroup.h"

#include "engine/GameObject.h"
#include "screens/TabButton.h"

void TabGroup::Start() {
  if (!tabButtons.empty()) OnTabSelected(tabButtons.front());
}

void TabGroup::OnTabSelected(TabButton* button) {
  if (_selectedTab) _selectedTab->SetActive(false);
  int index = button->gameObject().GetSiblingIndex();
  // With two pages, a tab at sibling index 2 is selected but shows no page.
  _selectedTab = index < static_cast<int>(tabs.size()) ? tabs[index] : nullptr;
  if (_selectedTab) _selectedTab->SetActive(true);
  if (_selectedTabButton) _selectedTabButton->Deselect();
  _selectedTabButton = button;
  button->Select();
}

void TabGroup::OnTabPressed(TabButton* button) {
  _picked = true;
  OnTabSelected(button);
}
