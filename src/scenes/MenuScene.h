// Builds the menu scene (index 1): its services (GameManager, SavingManager with one empty record
// per authored puzzle, Statistics, MenuDisplay, AuidoManager, HapticManager) and its canvas, a tab
// bar over five pages: the saga map, the level page of five puzzle buttons, the daily puzzle with
// its archive (DailyPage.h), the statistics (StatsPage.h), and the settings (SettingsPage.h: the
// switches, how to play, about, starting over). The keyboard-kit demo, scene 3, opens from the
// command line only. The scene owns everything; the scene registry calls this as the builder of
// scene 1, on the main thread.
#pragma once
#include "engine/Math.h"

namespace engine { class Scene; }
struct LevelData;

namespace menu {
// The saga map: node size, road width, rise per node, random offset range (min, max). The rise
// leaves room for the current node's pulse and Play button beside it; the offsets wind the road
// without letting two nodes touch.
constexpr float kCircleSize = 150, kLineSize = 44, kYsize = 330;
constexpr engine::Vector2 kMapRandom{-90, 90};
constexpr unsigned kMapSeed = 20;  // the path's offsets, the same on every visit
constexpr float kTabBarHeight = 160;
}  // namespace menu

void BuildMenuScene(engine::Scene& scene, const LevelData& pack);
