/*
 * Defines the board's sprites and colours as constants that other code refers to by name, so a
 * look is changed here alone. The power-up pictures are the exception: they are made from the
 * power-up table on first use and then shared.
 */
#include "scenes/BoardLooks.h"

#include <array>
#include <string>

#include "scenes/IconFigures.h"

namespace looks {
using engine::Color;
using engine::Shape;
using engine::FigureSprite;
using engine::Sprite;

const Color kBackground = Color::Hex(0x1E2A47);

// The tile states from here to kTileCorrect share one shape and the same 0.18, so going from one
// state to another changes colours only. Keep them equal when adding a state.
const Sprite kTile{"tile", Color::Hex(0xF7F4EC), Shape::RoundedRect, 0.18f, Color::Hex(0xC9C2B2)};
const Sprite kTileSpecial{"tile.special", Color::Hex(0xF6C85F), Shape::RoundedRect, 0.18f, Color::Hex(0xC99A2E)};
// Stays in the gold family so the column is still readable, while the last colour is the blue that
// fills kTileCursor.
const Sprite kTileSpecialRow{"tile.special.row", Color::Hex(0xF9D98C), Shape::RoundedRect, 0.18f, Color::Hex(0x4C8DF6)};
const Sprite kTileLocked{"tile.locked", Color::Hex(0xD6ECE6), Shape::RoundedRect, 0.18f, Color::Hex(0x2A9D8F)};
// Combines the fill of kTileSpecial with the last colour of kTileLocked, so the tile shows both
// facts at once.
const Sprite kTileSpecialLocked{"tile.special.locked", Color::Hex(0xF6C85F), Shape::RoundedRect, 0.18f,
                                Color::Hex(0x2A9D8F)};
const Sprite kLockMark{"tile.lock-mark", Color::Hex(0x1F7A70), Shape::RoundedRect, 0.5f};
const Color kLockedLetter = Color::Hex(0x1F6F66);
const Sprite kTileRowSelected{"tile.row", Color::Hex(0xBFE0FF), Shape::RoundedRect, 0.18f, Color::Hex(0x6FA8E8)};
const Sprite kTileCursor{"tile.cursor", Color::Hex(0x4C8DF6), Shape::RoundedRect, 0.18f, Color::Hex(0xFFFFFF)};
const Sprite kTileSpecialCursor{"tile.special.cursor", Color::Hex(0xF29E38), Shape::RoundedRect, 0.18f, Color::Hex(0xFFFFFF)};
const Sprite kTileWrong{"tile.wrong", Color::Hex(0xE5534B), Shape::RoundedRect, 0.18f, Color::Hex(0xA8322C)};
const Sprite kTileCorrect{"tile.correct", Color::Hex(0x4CC38A), Shape::RoundedRect, 0.18f, Color::Hex(0x2E8C5E)};
const Sprite kJumpGlow{"jump.glow", Color::Hex(0xFFF3B0, 0.55f), Shape::Circle, 0.5f};
const Sprite kBurst = FigureSprite("burst", Color::Hex(0xFFE38A, 0.9f), figures::Star, 0.5f);

const Sprite kKeyboardPanel{"keyboard.panel", Color::Hex(0x15203A), Shape::Rect, 0};
const Sprite kKey{"key", Color::Hex(0xE8EDF6), Shape::RoundedRect, 0.16f, Color::Hex(0xAEB8CC)};
const Sprite kBackspaceKey{"key.backspace", Color::Hex(0xAFC0DD), Shape::RoundedRect, 0.16f, Color::Hex(0x7D8DAA)};
const Sprite kClueStrip{"clue.strip", Color::Hex(0x2C3B63), Shape::RoundedRect, 0.25f};

const Sprite kFlyingCoin{"coin.flying", kGold, Shape::Circle, 0.5f, Color::Hex(0xB8913A)};
const Sprite kStripSolved{"strip.solved", Color::Hex(0x9ED8CF), Shape::Circle, 0.5f, kAccent};
const Sprite kStripSolvedMark = FigureSprite("strip.solved.mark", kAccent, figures::Check, 0.2f);
const Sprite kGiftStep{"gift.step", Color::Hex(0x111A26), Shape::Rect, 0};
// The alpha of 0 hides the fill, which leaves the kMuted outline.
const Sprite kOutlineButton{"button.outline", Color::Hex(0x111A26, 0), Shape::RoundedRect, 0.3f, kMuted};
const Sprite kHomeChoice{"button.home", Color::Hex(0x2B3A4E), Shape::RoundedRect, 0.3f, kAccent};

// The table is built once, on the first call, and the returned reference stays valid until the
// program ends. Slot must give each kind its own index below kPowerUpCount, as it is used
// unchecked both to fill the array and to read it.
const Sprite& PowerUpIcon(const PowerUpKind& row) {
  static const auto icons = [] {
    std::array<Sprite, kPowerUpCount> made;
    for (const PowerUpKind& kind : PowerUps())
      made[Slot(kind.id)] = FigureSprite(std::string("power-up.") + kind.key, kPaper, kind.icon.get(), 0);
    return made;
  }();
  return icons[Slot(row.id)];
}

}  // namespace looks
