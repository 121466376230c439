/*
 * Gives the buttons consecutive puzzles: `level` 2 fills them from puzzle 10 under the heading
 * "Level 3".
 */
#include "screens/PuzzleSelector.h"

#include <string>

#include "engine/Renderers.h"
#include "screens/PuzzleButton.h"

void PuzzleSelector::SetUp(int level) {
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->SetUp(5 * level + static_cast<int>(i));
  _levelDisplay->text = "Level " + std::to_string(level + 1);
}
