/*
 * Hands each pointer event to the group, passing itself as the tab.
 */
#include "screens/TabButton.h"

#include "screens/TabGroup.h"

void TabButton::OnPointerClick() { group->OnTabPressed(this); }
void TabButton::OnPointerEnter() { group->OnTabEnter(this); }
void TabButton::OnPointerExit() { group->OnTabExit(this); }
