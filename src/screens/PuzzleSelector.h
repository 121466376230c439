// One level page of the menu: the heading "Level n" and the buttons of the level's five puzzles.
// The menu scene configures it; MenuDisplay calls SetUp on the main thread.
#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine { class Text; }
class PuzzleButton;

class PuzzleSelector : public engine::Component {
 public:
  std::vector<PuzzleButton*> buttons;
  engine::Text* _levelDisplay = nullptr;

  // Fills the page for the 0-based `level`: button i shows puzzle 5 * level + i.
  void SetUp(int level);
};
