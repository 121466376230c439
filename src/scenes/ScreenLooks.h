// The looks of the in-game screen and the palette the menu shares (`scenes/MenuLooks.h`):
// colours, the sprites drawn from them, and the text sizes, each named once. Plain constants with static lifetime; images and labels point at
// them for the program's life. Only the scene builders use them.
#pragma once
#include "engine/FrameLooks.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace looks {

// The palette: every colour a screen uses is one of these (or one of them faded). A calm navy
// ground with cream text, a teal accent and gold for coins and rewards; coral says "wrong" and
// "boss"; green says "done".
//   kNight  bars, panels          kInk    the ground          kMapGround  the map's ground
//   kSlate  cards, secondary      kTrack  tracks, locked      kMuted      outlines, faint text
//   kPaper  text, tiles           kAccent primary, selected   kGold       coins, rewards, current
//   kCoral  wrong, boss           kGreen  done, switch on     kShade      dims what lies under a panel
//   kSoft   captions and small print on cards and panels (4.5:1 on kSlate, where kMuted is 2.2:1)
extern const engine::Color kNight, kInk, kMapGround, kSlate, kTrack, kMuted, kPaper, kAccent, kGold, kCoral, kGreen,
    kShade, kSoft;

// The type scale in layout units, readable at arm's length on a phone: headings, header titles
// and big numbers, tile letters, body text, button labels, small print.
constexpr float kHeadingFont = 88, kTitleFont = 72, kTileFont = 64, kBodyFont = 56, kButtonFont = 50,
                kSmallFont = 44;

// The spacing scale in layout units: gaps between controls, from hairline to section.
constexpr float kSpaceXs = 8, kSpaceS = 16, kSpaceM = 24, kSpaceL = 40, kSpaceXl = 64;
// The margin every control keeps from the screen's sides, and every label from its box's sides.
constexpr float kScreenMargin = kSpaceL, kLabelInset = kSpaceM;
// Corner radii as a share of a box's shorter side: tiles and cards, panels, buttons, pills.
constexpr float kRadiusTile = 0.2f, kRadiusPanel = 0.25f, kRadiusButton = 0.3f, kRadiusPill = 0.5f;

// The header every screen wears across its top: its bar, the back or home button in it, the title.
extern const engine::Sprite kHeaderBar;
// What dims the screen under a question (the menu's "leave?").
extern const engine::Sprite kQuitShade;

// In-game screen.
extern const engine::Sprite kHomeIcon, kCoinIcon;
extern const engine::Sprite kStripEntry, kBonusMarker, kBossMarker;
extern const engine::Sprite kPowerUpButton, kPowerUpIcon, kPriceBadge, kLockOverlay, kLockIcon;
extern const engine::Sprite kHintPanel, kToast;
extern const engine::Sprite kBackdrop, kWordTile, kChest, kGift, kGiftBurst, kBarTrack, kGiftFill;
extern const engine::Sprite kPrimaryButton, kSecondaryButton;

// What the frame builder draws for states the scenes only name: highlight rings, switches, dimmed
// controls, outlines, the letterbox bars.
extern const engine::FrameLooks kFrameLooks;

}  // namespace looks
