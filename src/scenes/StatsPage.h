// Builds the menu's statistics page into `page` (the page object the menu's tab bar shows): the
// header, the counts as cards, the power-ups used with the game screen's icons, and the last
// fourteen days' rows as a bar chart. Returns the page's StatsDisplay, which the menu wires to the
// page's tab. The scene owns everything built; the menu's builder calls it on the main thread.
#pragma once

namespace engine { class GameObject; }
class StatsDisplay;

StatsDisplay& BuildStatsPage(engine::GameObject& page);
