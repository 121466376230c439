// A tab bar: pressing a tab shows its page (the page whose index is the tab's position among its
// siblings) and hides the one shown before, raising the tabs' deselect and select events. At
// start it selects the first tab. The scene configures the tabs and the pages, the pages other
// than the first built hidden. Main thread only.
#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine { class GameObject; }
class TabButton;

class TabGroup : public engine::Component {
 public:
  std::vector<TabButton*> tabButtons;
  std::vector<engine::GameObject*> tabs;

  TabButton* selectedTabButton() const { return _selectedTabButton; }
  // Whether the player has pressed a tab since the bar started.
  bool picked() const { return _picked; }
  engine::GameObject* selectedTab() const { return _selectedTab; }

  void OnTabSelected(TabButton* button);
  // A press on a tab: selects it, and remembers that the player chose.
  void OnTabPressed(TabButton* button);
  // Hovering a tab has no look of its own.
  void OnTabEnter(TabButton*) {}
  void OnTabExit(TabButton*) {}
  void Substcribe(TabButton* button) { tabButtons.push_back(button); }

  void Start() override;

 private:
  TabButton* _selectedTabButton = nullptr;
  engine::GameObject* _selectedTab = nullptr;
  bool _picked = false;
};
