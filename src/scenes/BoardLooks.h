// The board's looks: tile sprites for every state, the jumping letter, the burst, the keyboard,
// the power-up pictures and the in-game feedback, named once; the shared colours (kInk, kPaper) are the screens' palette.
#pragma once
#include "core/PowerUps.h"
#include "engine/Sprite.h"
#include "scenes/ScreenLooks.h"

namespace looks {

extern const engine::Color kBackground;  // behind the board

extern const engine::Sprite kTile;              // resting
extern const engine::Sprite kTileSpecial;       // resting, vertical-word column
extern const engine::Sprite kTileRowSelected;   // every tile of the selected row
extern const engine::Sprite kTileCursor;        // the tile that takes the next letter
extern const engine::Sprite kTileSpecialCursor; // the cursor on the vertical-word tile
extern const engine::Sprite kTileSpecialRow;    // the vertical-word tile of the selected row
// Letters the game locked in: a tinted tile, a teal letter and a bar under it.
extern const engine::Sprite kTileLocked, kTileSpecialLocked, kLockMark;
extern const engine::Color kLockedLetter;
extern const engine::Sprite kTileWrong;
extern const engine::Sprite kTileCorrect;
extern const engine::Sprite kJumpGlow;
extern const engine::Sprite kBurst;

extern const engine::Sprite kKeyboardPanel;
extern const engine::Sprite kKey;
extern const engine::Sprite kBackspaceKey;
extern const engine::Sprite kClueStrip;

// In-game feedback and the cleared screen.
extern const engine::Sprite kFlyingCoin;
extern const engine::Sprite kStripSolved, kStripSolvedMark;  // a solved puzzle's strip entry and its check
extern const engine::Sprite kGiftStep;         // the marks between the gift bar's fifths
extern const engine::Sprite kOutlineButton;    // a secondary choice: outlined, no fill
extern const engine::Sprite kHomeChoice;       // the second primary choice
// The picture of a power-up button: the row's icon in the buttons' colour, one sprite per row.
const engine::Sprite& PowerUpIcon(const PowerUpKind& row);

}  // namespace looks
