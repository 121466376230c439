// The input controller, one per scene: owns the selected row and its clue, moves to the next or
// previous unsolved row, writes key presses into the selected row, turns a released tap on a tile
// into a cursor move, a row selection or the armed power-up, and starts the end of the puzzle when
// no unsolved row is left. `scroll`, `clueDisplay` and `keyboard` are set by the scene. Keys and
// taps that arrive before the first selection are kept and played once it is made. From its start
// it hears the board's registry: a row being judged, a wrong try, a solved row's letters landed,
// each row of the ending's reveal.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/PowerUps.h"
#include "core/Singleton.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Renderers.h"

class WordScript;
class TileScript;
class CameraScroll;
class KeyboardManger;

class InputManager : public Singleton<InputManager> {
 public:
  CameraScroll* scroll = nullptr;
  engine::Text* clueDisplay = nullptr;
  WordScript* _selectedWord = nullptr;
  int _wordIndex = 0;
  int letters = 1 << engine::Layers::Letters;
  engine::Camera* _camera = nullptr;
  KeyboardManger* keyboard = nullptr;
  int UILayer = 0;
  bool _disable = false;

  void CheckReferences(engine::ReferenceCheck& check) const override;
  void Start() override;
  void Update() override;

  void OnGameStart();
  void SelectWord(WordScript* row);
  void SelectWord(bool goingBack);
  void SelectNextWord();
  void SelectPrevWord();
  void OnKeyPushed(const std::string& letter);
  void OnBackSpacePushed(const std::string& text);
  void OnWordSubmit();
  TileScript* OnLetterClick();
  bool IsPointerOverUIElement() const;
  void DissableKeys();
  // The keyboard rests while the selected row plays out a wrong try (its letters would be dropped).
  void RestKeys();
  void Eneable() { _disable = false; }

  // Power-up effects, applied through the power-up table's effect; each returns false, having
  // changed nothing, when the tapped tile gives it nothing to do.
  bool Apply(PowerUpEffect effect, TileScript* tile);
  bool RevealLetter(TileScript* tile);
  bool RevealWord(TileScript* tile);
  bool RevealRandomLetters(TileScript* tile);
  bool KeepWordKeys(TileScript* tile);

 private:
  WordScript* RowOf(TileScript* tile) const;
  void ApplyTap(TileScript* tile);
  void ShowSelected(WordScript* row);
  bool _started = false;
  // Input that came before the first selection, in arrival order.
  std::vector<std::function<void()>> _early;
};
