/*
 * Defines the menu's sprites as a name, a fill, a shape, a corner share and, for some, an outline
 * colour. Colour carries state across the pages: green marks what is done, gold what is current or
 * still to do. Constants at this level are private to their file unless declared `extern` first,
 * so a new sprite also needs its line in the header included here.
 */
#include "scenes/MenuLooks.h"

#include "scenes/IconFigures.h"
#include "scenes/ScreenLooks.h"

namespace looks {

using engine::Color;
using engine::Shape;
using engine::FigureSprite;
using engine::Sprite;

const Sprite kMenuBackground{"menu", kInk, Shape::Rect, 0};
const Sprite kMapBackground{"map", kMapGround, Shape::Rect, 0};
const Sprite kTabBar{"tab-bar", kNight, Shape::Rect, 0};
// The same colour as the bar, so an unselected tab blends into it and only the selected one shows
// a shape.
const Sprite kTab{"tab", kNight, Shape::Rect, 0};
const Sprite kTabSelected{"tab-selected", kAccent, Shape::RoundedRect, 0.2f};
const Sprite kTabMapIcon = FigureSprite("tab-map", kPaper, figures::Star, 0.2f);
const Sprite kTabLevelIcon = FigureSprite("tab-level", kPaper, figures::Play, 0.2f);
const Sprite kTabDailyIcon = FigureSprite("tab-daily", kPaper, figures::Calendar, 0.2f);
const Sprite kTabStatsIcon = FigureSprite("tab-stats", kPaper, figures::BarChart, 0.2f);
const Sprite kTabSettingsIcon = FigureSprite("tab-settings", kPaper, figures::Gear, 0.2f);
const Sprite kTodoDot{"todo-dot", kGold, Shape::Circle, 0.5f};

// A wide road with a kerb; the stretch already travelled is the done colour.
const Color kRoadAhead = Color::Hex(0x6B7B8E);
// Uses kRoadAhead, which has to stay defined above it: constants in one file are initialised from
// top to bottom. The corner share of 0.5 gives the road round ends.
const Sprite kLine{"road", kRoadAhead, Shape::RoundedRect, 0.5f, kTrack};
const Sprite kLinePassed{"road-passed", kGreen, Shape::RoundedRect, 0.5f, kPaper};

// The rim repeats the colour of the road ahead, as the done node's fill repeats that of the passed
// road.
const Sprite kNodeLocked{"node-locked", kTrack, Shape::Circle, 0.5f, kRoadAhead};
const Sprite kNodeUnlocked{"node-done", kGreen, Shape::Circle, 0.5f, kPaper};
const Sprite kNodeSelected{"node-current", kGold, Shape::Circle, 0.5f, kPaper};
// A pale disc with a green rim, the reverse of the done node's colours, so the badge stands out on
// it and the green check shows on the badge.
const Sprite kDoneBadge{"done-badge", kPaper, Shape::Circle, 0.5f, kGreen};
const Sprite kNodeCheck = FigureSprite("node-check", kGreen, figures::Check, 0.2f);
const Sprite kLockBadge{"lock-badge", kNight, Shape::Circle, 0.5f, kTrack};
const Sprite kNodeLock = FigureSprite("node-lock", kMuted, figures::Lock, 0.2f);

const Sprite kPlayIcon = FigureSprite("play-icon", kPaper, figures::Play, 0.2f);
const Sprite kChevronUp = FigureSprite("chevron-up", kPaper, figures::ChevronUp, 0.2f);
const Sprite kChevronDown = FigureSprite("chevron-down", kPaper, figures::ChevronDown, 0.2f);
const Sprite kRoundButton{"round-button", kSlate, Shape::Circle, 0.5f, kMuted};

// Letter tiles, stars, moons and gifts, each on a ground a shade apart.
const Sprite kMapBands[kMapGroups]{{"map-band.0", kMapGround, Shape::Rect, 0},
                                   {"map-band.1", Color::Hex(0x142532), Shape::Rect, 0},
                                   {"map-band.2", Color::Hex(0x1A2034), Shape::Rect, 0},
                                   {"map-band.3", Color::Hex(0x1D2030), Shape::Rect, 0}};
// The entries pair with kMapBands by index, so a change to kMapGroups needs an entry in both. The
// second argument of each colour is its opacity, from 0.07 to 0.18, which keeps the motifs faint
// against the ground.
const Sprite kMapMotifs[kMapGroups]{{"map-motif.0", Color::Hex(0xF4EFE6, 0.07f), Shape::RoundedRect, 0.2f},
                                    FigureSprite("map-motif.1", Color::Hex(0xE9C46A, 0.14f), figures::Star, 0.2f),
                                    {"map-motif.2", Color::Hex(0x2A9D8F, 0.18f), Shape::Circle, 0.5f},
                                    FigureSprite("map-motif.3", Color::Hex(0xE76F51, 0.16f), figures::Gift, 0.2f)};
const Sprite kMapFade{"map-fade", Color::Hex(0x111A26, 0.5f), Shape::Rect, 0};  // the header's colour

const Sprite kPuzzleCard{"puzzle-card", kSlate, Shape::RoundedRect, 0.2f, kMuted};
// Differs from the open card only in its outline, so a finished puzzle keeps its place and size on
// the page.
const Sprite kPuzzleCardDone{"puzzle-card-done", kSlate, Shape::RoundedRect, 0.2f, kGreen};
const Sprite kProgressFill{"progress", kGold, Shape::RoundedRect, 0.5f};
const Sprite kStatusDisc{"status-disc", kNight, Shape::Circle, 0.5f};
const Sprite kCheck = FigureSprite("check", kGreen, figures::Check, 0.2f);
// The same figure as kPlayIcon, in gold instead of the pale colour.
const Sprite kPlay = FigureSprite("play", kGold, figures::Play, 0.2f);
const Sprite kSwitch{"switch", kTrack, Shape::RoundedRect, 0.5f, kAccent};
const Sprite kDangerButton{"danger", kSlate, Shape::RoundedRect, 0.3f, kCoral};
// Corners are a share of the size: 0.05 of 1000 units is 50, where a card's 0.2 would make 200.
const Sprite kPanelBox{"panel-box", kNight, Shape::RoundedRect, 0.05f};

const Sprite kStatsCard{"stats-card", kSlate, Shape::RoundedRect, 0.2f};
const Sprite kStatsPanel{"stats-panel", kSlate, Shape::RoundedRect, 0.06f};
const Sprite kStatsBar{"stats-bar", kAccent, Shape::RoundedRect, 0.25f};
const Sprite kStatsBarToday{"stats-bar-today", kGold, Shape::RoundedRect, 0.25f};
// The full corner share of 0.5 and the muted track colour set the stub apart from a real bar,
// which has 0.25.
const Sprite kStatsBarEmpty{"stats-bar-empty", kTrack, Shape::RoundedRect, 0.5f};
const Sprite kStatsGrid{"stats-grid", kTrack, Shape::Rect, 0};

}  // namespace looks
