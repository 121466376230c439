/*
 * Defines the palette, the frame looks and the sprites that the header declares. The colours come
 * first because the frame looks and sprites below are made from them, and objects in one source
 * file are initialised from top to bottom. The header's extern declarations also give these
 * constants external linkage; a namespace-level const without one is private to its file.
 */
#include "scenes/ScreenLooks.h"

#include "scenes/IconFigures.h"

namespace looks {

using engine::Color;
using engine::Shape;
using engine::FigureSprite;
using engine::Sprite;

const Color kNight = Color::Hex(0x111A26);
const Color kInk = Color::Hex(0x1B2838);
const Color kMapGround = Color::Hex(0x16212F);
const Color kSlate = Color::Hex(0x2B3A4E);
const Color kTrack = Color::Hex(0x3A4A5E);
const Color kMuted = Color::Hex(0x5E6E80);
const Color kPaper = Color::Hex(0xF4EFE6);
const Color kAccent = Color::Hex(0x2A9D8F);
const Color kGold = Color::Hex(0xE9C46A);
const Color kCoral = Color::Hex(0xE76F51);
const Color kGreen = Color::Hex(0x34C759);
const Color kShade = Color::Hex(0x0B1118, 0.8f);
const Color kSoft = Color::Hex(0xA3B0BF);

// Designated initialisers must follow the order in which FrameLooks declares its fields, so a new
// entry goes in at its declared place.
const engine::FrameLooks kFrameLooks{
    .noCamera = Color::Hex(0x1E2430),
    .barShade = 0.72f,
    .highlight = Color::Hex(0xFFB23E),
    .highlightShare = 0.07f,
    .highlightMinPixels = 2,
    .focus = Color::Hex(0xFFFFFF),
    .focusShare = 0.05f,
    .focusMinPixels = 3,
    .switchOn = kGreen,
    .switchOff = Color::Hex(0xB9C0CC),
    .knob = Color::Hex(0xFFFFFF),
    .switchAspect = 1.8f,
    .knobShadowAlpha = 0.12f,
    .dimTowards = Color::Hex(0xC4C7CE),  // disabled controls fade towards this grey
    .dimMix = 0.55f,
    .dimAlpha = 0.6f,
    .outlineShare = 0.06f,
    .sceneFade = 0.25f,
    .pressedShade = 0.8f,
    .pressedScale = 0.94f,
};

const Sprite kHeaderBar{"header-bar", kNight, Shape::Rect, 0};

const Sprite kQuitShade{"quit-shade", kShade, Shape::Rect, 0};
const Sprite kHomeIcon = FigureSprite("home", kPaper, figures::Home, 0.2f);
const Sprite kCoinIcon{"coin", kGold, Shape::Circle, 0.5f, Color::Hex(0xB8913A)};

const Sprite kStripEntry{"strip-entry", kPaper, Shape::Circle, 0.5f, kMuted};
const Sprite kBonusMarker = FigureSprite("bonus", kGold, figures::Gift, 0.2f);
const Sprite kBossMarker = FigureSprite("boss", kCoral, figures::Star, 0.2f);

const Sprite kPowerUpButton{"power-up", kSlate, Shape::RoundedRect, 0.25f, kAccent};
const Sprite kPowerUpIcon{"power-up-icon", kPaper, Shape::RoundedRect, 0.25f};
const Sprite kPriceBadge{"price-badge", kGold, Shape::Circle, 0.5f};
// Same shape and corner share as kPowerUpButton, so over a box of the same size the shade follows
// the button's corners.
const Sprite kLockOverlay{"lock-overlay", kShade, Shape::RoundedRect, 0.25f};
const Sprite kLockIcon = FigureSprite("lock", Color::Hex(0xB7C1CC), figures::Lock, 0.2f);

// The hint panel and the toast differ, besides their names, only in the last colour: teal against
// coral.
const Sprite kHintPanel{"hint", kNight, Shape::RoundedRect, 0.25f, kAccent};
const Sprite kToast{"toast", kNight, Shape::RoundedRect, 0.25f, kCoral};

// Spells out the same value as kNight, so a change to kNight does not reach it.
const Sprite kBackdrop{"game-over", Color::Hex(0x111A26), Shape::Rect, 0};  // opaque: the board stays hidden
const Sprite kWordTile{"word-tile", kPaper, Shape::RoundedRect, 0.2f, kAccent};
const Sprite kChest = FigureSprite("chest", kGold, figures::Chest, 0.2f);
const Sprite kGift = FigureSprite("gift", kGold, figures::Gift, 0.2f);
const Sprite kGiftBurst = FigureSprite("gift.burst", Color::Hex(0xFFE38A, 0.85f), figures::Star, 0.5f);
// A share of 0.5 rounds the ends fully: a bar 28 units high gets a radius of 14. kGiftFill uses
// the same share, so its ends match the track's.
const Sprite kBarTrack{"bar-track", kTrack, Shape::RoundedRect, 0.5f};
const Sprite kGiftFill{"gift-fill", kGold, Shape::RoundedRect, 0.5f};

// The corner share applies to the shorter side: 0.3 on a 360 by 140 button gives a radius of 42.
const Sprite kPrimaryButton{"primary", kAccent, Shape::RoundedRect, 0.3f};
const Sprite kSecondaryButton{"secondary", kSlate, Shape::RoundedRect, 0.3f, kMuted};

}  // namespace looks
