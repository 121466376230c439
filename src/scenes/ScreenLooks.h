// The looks of the in-game screen and the palette the menu shares (`scenes/MenuLooks.h`):
// colours, the sprites drawn from them, and the text sizes, each named once. Plain constants with static lifetime; images and labels point at
// them for the program's life. Only the scene builders use them.
#pragma once
#include "engine/FrameLooks.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace looks {

// A calm navy ground with cream text, a teal accent and gold for coins and rewards.
extern const engine::Color kInk, kPaper, kMuted, kAccent, kGold, kCoral;

// Text sizes in layout units, readable at arm's length on a phone.
constexpr float kHeadingFont = 88, kTitleFont = 72, kTileFont = 64, kBodyFont = 56, kButtonFont = 50,
                kSmallFont = 44;

// In-game screen.
extern const engine::Sprite kTopBar, kHomeIcon, kCoinIcon;
extern const engine::Sprite kStripEntry, kBonusMarker, kBossMarker;
extern const engine::Sprite kPowerUpButton, kPowerUpIcon, kPriceBadge, kLockOverlay, kLockIcon;
extern const engine::Sprite kHintPanel, kToast;
extern const engine::Sprite kBackdrop, kWordTile, kChest, kGift, kBarTrack, kGiftFill;
extern const engine::Sprite kPrimaryButton, kSecondaryButton;

// What the frame builder draws for states the scenes only name: highlight rings, switches, dimmed
// controls, outlines, the letterbox bars.
extern const engine::FrameLooks kFrameLooks;

}  // namespace looks
