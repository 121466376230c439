// The power-ups, one row each: the stored key of the price (which also names the button), the
// price written at every puzzle start, the order in which armed ones are applied, the button's
// face (its icon, drawn beside the table in PowerUpIcons) and hint, and the effect a tap on a
// tile has. GameManager keeps one armed flag per row and spends a row's price, UiManager one
// button per row, the game screen lays out one button per row and InputManager applies a row's
// effect (it names what is done; the input controller does it, so the table knows nothing of the
// board). Adding a power-up is one row here, its icon and its effect.
// The table is constant and lives for the whole program; read it from the main thread.
#pragma once
#include <array>
#include <cstddef>

#include "engine/Sprite.h"

// Row order: the order of the buttons and of GameManager::levelToUnlock.
enum class PowerUp { UnlockLetter, UnlockRandomLetters, ShowKeyboard, UnlockWord };
constexpr std::size_t kPowerUpCount = 4;

// What a tap on a tile does with a power-up armed; InputManager::Apply does each.
enum class PowerUpEffect { RevealLetter, RevealRandomLetters, KeepWordKeys, RevealWord };

struct PowerUpKind {
  PowerUp id;
  const char* key;
  int price;
  // When several are armed, the lowest rank is the one applied.
  int applyRank;
  engine::FigureRef icon;  // the button's picture (PowerUpIcons.h); a row cannot leave it out
  const char* hint;
  // Done to the tapped tile, telling whether it changed anything; one that changes nothing does
  // nothing at all, so it is neither paid nor disarmed.
  PowerUpEffect effect;
};

const std::array<PowerUpKind, kPowerUpCount>& PowerUps();
inline std::size_t Slot(PowerUp id) { return static_cast<std::size_t>(id); }
