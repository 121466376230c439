// The menu's single-instance service: opens the level page for the reached level 0.5 s after the
// menu starts (unless the player has pressed a tab by then; the daily page instead when the player
// comes back from a daily puzzle; the map stays when it has a newly reached level to unlock), and
// for any level a saga node asks for. The menu scene places one and configures
// `_levelSelector` and, optionally, the tab bar with the level page's tab, which it then selects so
// that the page is seen; saga nodes reach it through Instance(). Main thread only.
#pragma once
#include "core/Singleton.h"

class PuzzleSelector;
class TabButton;
class TabGroup;

class MenuDisplay : public Singleton<MenuDisplay> {
 public:
  static constexpr float kShowStartDelay = 0.5f;

  PuzzleSelector* _levelSelector = nullptr;
  TabGroup* _tabs = nullptr;
  TabButton* _levelTab = nullptr;
  TabButton* _dailyTab = nullptr;  // optional

  void ShowStart();
  void ShowLevelSelector(int level);

  void Start() override;

 private:
  // A level was reached since the map last showed one (pref::MapLevel): the map shows it unlock.
  bool _newLevel = false;
};
