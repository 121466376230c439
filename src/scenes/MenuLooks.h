// The looks of the menu and its saga map, drawn from the shared palette of `scenes/ScreenLooks.h`:
// plain sprite constants with static lifetime that images point at for the program's life. Only
// the menu scene's builder and the tests that check its looks use them.
#pragma once
#include "engine/Sprite.h"

namespace looks {

extern const engine::Sprite kMenuBackground, kMapBackground, kTabBar, kTab, kTabSelected;
extern const engine::Sprite kTabMapIcon, kTabLevelIcon, kTabDailyIcon, kTabStatsIcon, kTabSettingsIcon;
// The daily page: the dot on its tab while today's puzzle waits.
extern const engine::Sprite kTodoDot;
// The map: the road (ahead, in a colour that stands out from every backdrop at 3:1) and its passed
// stretch, the three node looks, and the badges on them.
extern const engine::Color kRoadAhead;
extern const engine::Sprite kLine, kLinePassed;
extern const engine::Sprite kNodeLocked, kNodeUnlocked, kNodeSelected;
extern const engine::Sprite kNodeCheck, kDoneBadge, kLockBadge, kNodeLock;
extern const engine::Sprite kPlayIcon, kChevronUp, kChevronDown, kRoundButton;
// The map's backdrop: a ground and a motif of the game's shapes for each group of levels, and the
// strips that fade the map out under the header and above the tab bar.
constexpr int kMapGroups = 4;
extern const engine::Sprite kMapBands[kMapGroups], kMapMotifs[kMapGroups], kMapFade;
// The level page.
extern const engine::Sprite kPuzzleCard, kPuzzleCardDone, kProgressFill, kCheck, kPlay, kStatusDisc;
extern const engine::Sprite kSwitch;
// The settings: the button that starts over, outlined in the colour that warns, and the box of
// the panels it opens (a screen's height: its corners are a small share).
extern const engine::Sprite kDangerButton, kPanelBox;
// The statistics page: its cards, the chart's panel (which takes the screen's height, so its
// corners are a smaller share), a day's bar, today's, the stub of a day without rows, and the
// scale's lines behind the bars.
extern const engine::Sprite kStatsCard, kStatsPanel, kStatsBar, kStatsBarToday, kStatsBarEmpty, kStatsGrid;

}  // namespace looks
