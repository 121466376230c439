// One puzzle button of the level page: its completion bar, the play or check picture, its state
// in words, "Puzzle n" while unfinished or the puzzle's answer once finished, and the "Sellected"
// highlight of the puzzle played last. The menu scene configures it and wires the press to OnClick; PuzzleSelector
// calls SetUp. Main thread only.
#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
class Image;
class Text;
struct Sprite;
}  // namespace engine

class PuzzleButton : public engine::Component {
 public:
  engine::Text* _display = nullptr;
  engine::Text* _correctDisplay = nullptr;
  engine::Image* _bar = nullptr;
  engine::Image* _Check = nullptr;
  const engine::Sprite* _CheckSprite = nullptr;
  const engine::Sprite* _playSprite = nullptr;
  int _puzzleIndex = 0;
  engine::Animator* _Animg = nullptr;
  // Optional: the state in words (solved, how far, not started) and the card's two looks.
  engine::Text* _state = nullptr;
  engine::Image* _card = nullptr;
  const engine::Sprite* _cardSprite = nullptr;
  const engine::Sprite* _cardDoneSprite = nullptr;

  // Shows the 0-based puzzle `puzzle` from its saved record; a missing record shows as unstarted.
  void SetUp(int puzzle);
  void Sellect();
  // Asks for the game scene, then stores this puzzle as the current one before the scene changes.
  void OnClick();
};
