// One letter cell of a word row: the letter that belongs in it, the letter the player typed, the
// revealed letter once solved, and its look (one of the configured sprites). Created by its row
// from the row's tile template (or free-standing, without a row, as a jumping letter); it reports
// to its row when it becomes solved and never judges the row itself. Main thread only.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Physics.h"
#include "engine/Renderers.h"
#include "engine/Sprite.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

class WordScript;

class TileScript : public engine::Component {
 public:
  engine::Color fadeColor;
  engine::Text* _correctDisplay = nullptr;
  engine::Text* _textDisplay = nullptr;
  engine::SpriteRenderer* _renderer = nullptr;
  const engine::Sprite* _WrongColor = nullptr;
  const engine::Sprite* _CorrectColor = nullptr;
  const engine::Sprite* _selectedColor = nullptr;
  const engine::Sprite* _specialColor = nullptr;
  const engine::Sprite* _selectedWordColor = nullptr;
  const engine::Sprite* _specialSelectedColor = nullptr;
  // Optional looks: the vertical-word tile of the selected row, and letters the game locked in
  // (solved or revealed), plain and in the vertical-word column, with the mark under the letter.
  const engine::Sprite* _specialWordColor = nullptr;
  const engine::Sprite* _lockedColor = nullptr;
  const engine::Sprite* _lockedSpecialColor = nullptr;
  engine::GameObject* _lockMark = nullptr;
  engine::Template<engine::GameObject> _correctFx;
  engine::GameObject* _jumpFx = nullptr;
  engine::BoxCollider* col = nullptr;

  int Index() const { return _index; }
  bool IsSolved() const { return _isSolved; }
  const std::string& CorrectLetter() const { return _correctLetter; }
  bool isVertical = false;
  WordScript* myWord() const;

  void SetUp(const std::string& letter, int index, WordScript* word);
  void WriteIn(const std::string& letter);
  void Clear();
  void SetVertical();
  bool IsCorrect() const;
  bool IsUsed() const;
  void SetCorrect();
  void SetCorrectAuto();
  void ShowSpecial();
  void SetWrong();
  void SetNormal();
  void OnSelect();
  void OnWordSelected();
  void OnJump();
  void Hide();

  const engine::Sprite* shownSprite() const { return _renderer ? _renderer->sprite : nullptr; }

 private:
  void Show(const engine::Sprite* sprite);
  // The look at rest: locked in, else in the selected row, else plain; each keeps the column's.
  const engine::Sprite* Resting(bool rowSelected) const;
  void RevealAndLock();
  void SpawnBurst();

  int _index = 0;
  const engine::Sprite* _normalSprite = nullptr;
  std::string _correctLetter;
  bool _isSolved = false;
  engine::Handle<WordScript> _myWord;
};
