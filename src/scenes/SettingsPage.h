// Builds the menu's settings page into `page` (the page object the menu's tab bar shows): the
// header, the sound and haptics switches, and three buttons that open panels over the menu: how to
// play (illustrated pages, HowToPlay), about (the version, the licence, the fonts and word lists
// credited) and reset progress (a question first; the answer RESET backs the files up and starts
// over, ProgressReset). Returns the controls the menu wires to its services. The scene owns
// everything built; the menu's builder calls it on the main thread.
#pragma once
#include <functional>

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine
class HowToPlay;

struct SettingsPage {
  engine::Toggle* sound = nullptr;
  engine::Toggle* haptics = nullptr;
  HowToPlay* howToPlay = nullptr;
  // Closes the panel that is open, if one is; says whether one was.
  std::function<bool()> closePanel;
};

SettingsPage BuildSettingsPage(engine::GameObject& page);
