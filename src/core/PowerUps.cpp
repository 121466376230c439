/*
 * Holds the constant table of power-ups, built on the first call and shared by reference
 * afterwards.
 */
#include "core/PowerUps.h"

#include "core/PowerUpIcons.h"
#include "core/StoredPreferences.h"

const std::array<PowerUpKind, kPowerUpCount>& PowerUps() {
  // Rows follow the enum, so that Slot(id) is also the row's index. The fourth number is the rank:
  // UnlockWord, last here, is applied second.
  static const std::array<PowerUpKind, kPowerUpCount> kTable{{
      {PowerUp::UnlockLetter, pref::UnlockLetter, 1, 0, figures::RevealLetter, "Tap a tile to reveal its letter",
       PowerUpEffect::RevealLetter},
      {PowerUp::UnlockRandomLetters, pref::UnlockRandomLetters, 3, 2, figures::RevealLetters, "Tap a tile to reveal up to 6 letters",
       PowerUpEffect::RevealRandomLetters},
      {PowerUp::ShowKeyboard, pref::ShowKeyboard, 2, 3, figures::ShowKeys, "Tap a word to keep only its keys",
       PowerUpEffect::KeepWordKeys},
      {PowerUp::UnlockWord, pref::UnlockWord, 4, 1, figures::RevealWord, "Tap a tile to reveal its word",
       PowerUpEffect::RevealWord},
  }};
  return kTable;
}
