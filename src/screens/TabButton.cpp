#include "screens/TabButton.h"

#include "screens/TabGroup.h"

void TabButton::OnPointerClick() { group->OnTabSelected(this); }
void TabButton::OnPointerEnter() { group->OnTabEnter(this); }
void TabButton::OnPointerExit() { group->OnTabExit(this); }
