#include "scenes/MenuLooks.h"

#include "scenes/ScreenLooks.h"

namespace looks {

using engine::Color;
using engine::Shape;
using engine::Sprite;

namespace {
const Color kNight = Color::Hex(0x111A26);
const Color kSlate = Color::Hex(0x2B3A4E);
const Color kTrack = Color::Hex(0x3A4A5E);
const Color kDeep = Color::Hex(0x16212F);
}  // namespace

const Sprite kMenuBackground{"menu", kInk, Shape::Rect, 0};
const Sprite kMapBackground{"map", kDeep, Shape::Rect, 0};
const Sprite kTabBar{"tab-bar", kNight, Shape::Rect, 0};
const Sprite kTab{"tab", kNight, Shape::Rect, 0};
const Sprite kTabSelected{"tab-selected", kAccent, Shape::RoundedRect, 0.2f};
const Sprite kTabMapIcon{"tab-map", kPaper, Shape::Star, 0.2f};
const Sprite kTabLevelIcon{"tab-level", kPaper, Shape::Play, 0.2f};
const Sprite kTabSettingsIcon{"tab-settings", kPaper, Shape::Gear, 0.2f};

// A wide road with a darker kerb; the stretch already travelled is teal.
const Sprite kLine{"road", kSlate, Shape::RoundedRect, 0.5f, kTrack};
const Sprite kLinePassed{"road-passed", kAccent, Shape::RoundedRect, 0.5f, Color::Hex(0x56B8AC)};

const Sprite kNodeLocked{"node-locked", Color::Hex(0x243244), Shape::Circle, 0.5f, kTrack};
const Sprite kNodeUnlocked{"node-done", kAccent, Shape::Circle, 0.5f, kPaper};
const Sprite kNodeSelected{"node-current", kGold, Shape::Circle, 0.5f, kPaper};
const Sprite kNodeGlow{"node-glow", Color::Hex(0xE9C46A, 0.22f), Shape::Circle, 0.5f};
const Sprite kDoneBadge{"done-badge", kPaper, Shape::Circle, 0.5f, kAccent};
const Sprite kNodeCheck{"node-check", kAccent, Shape::Check, 0.2f};
const Sprite kLockBadge{"lock-badge", kNight, Shape::Circle, 0.5f, kTrack};
const Sprite kNodeLock{"node-lock", kMuted, Shape::Lock, 0.2f};

const Sprite kPlayIcon{"play-icon", kPaper, Shape::Play, 0.2f};
const Sprite kChevronUp{"chevron-up", kPaper, Shape::ChevronUp, 0.2f};
const Sprite kChevronDown{"chevron-down", kPaper, Shape::ChevronDown, 0.2f};
const Sprite kRoundButton{"round-button", kSlate, Shape::Circle, 0.5f, kMuted};

const Sprite kPuzzleCard{"puzzle-card", kSlate, Shape::RoundedRect, 0.2f, kMuted};
const Sprite kPuzzleCardDone{"puzzle-card-done", kSlate, Shape::RoundedRect, 0.2f, kAccent};
const Sprite kProgressFill{"progress", kGold, Shape::RoundedRect, 0.5f};
const Sprite kProgressDone{"progress-done", kAccent, Shape::RoundedRect, 0.5f};
const Sprite kStatusDisc{"status-disc", kNight, Shape::Circle, 0.5f};
const Sprite kCheck{"check", kAccent, Shape::Check, 0.2f};
const Sprite kPlay{"play", kGold, Shape::Play, 0.2f};
const Sprite kSwitch{"switch", kTrack, Shape::RoundedRect, 0.5f, kAccent};

}  // namespace looks
