// The power-ups' button pictures, one figure function per row of the table (PowerUps.h), beside
// it so that the row can carry its icon: one letter revealed, several at random, only the word's
// keys, the whole word. Filled pieces in a unit square in the button's colour, the letters inked
// in a dark shade of it. Pure functions; any thread.
#pragma once
#include "engine/DrawList.h"

namespace figures {

engine::Figure RevealLetter(engine::Color main);
engine::Figure RevealLetters(engine::Color main);
engine::Figure ShowKeys(engine::Color main);
engine::Figure RevealWord(engine::Color main);

}  // namespace figures
