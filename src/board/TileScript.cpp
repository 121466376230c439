/*
 * Moves a cell between its typed, revealed and resting looks, with _isSolved deciding how its
 * letter is judged. SetUp comes first; a reveal then locks the letter, reports to the row if there
 * is one, and returns to the resting look half a second later. That look is worked out afresh from
 * the lock and the row's selection, so a late timer still fits the current state.
 */
#include "board/TileScript.h"

#include "board/WordScript.h"
#include "core/GameManager.h"
#include "feedback/AuidoManager.h"

WordScript* TileScript::myWord() const { return _myWord.get(); }

void TileScript::Show(const engine::Sprite* sprite) {
  if (_renderer) _renderer->sprite = sprite;
}

// A locked sprite left null falls through, so a solved vertical tile without _lockedSpecialColor
// looks like an unsolved one.
const engine::Sprite* TileScript::Resting(bool rowSelected) const {
  const engine::Sprite* locked = isVertical ? _lockedSpecialColor : _lockedColor;
  if (_isSolved && locked) return locked;
  if (rowSelected) return isVertical && _specialWordColor ? _specialWordColor : _selectedWordColor;
  return _normalSprite;
}

void TileScript::SetUp(const std::string& letter, int index, WordScript* word) {
  _myWord.Reset(word);
  _correctLetter = letter;
  _textDisplay->text.clear();
  _normalSprite = shownSprite();
  _index = index;
}

void TileScript::WriteIn(const std::string& letter) { _textDisplay->text = letter; }

void TileScript::Clear() { _textDisplay->text.clear(); }

void TileScript::SetVertical() {
  _normalSprite = _specialColor;
  isVertical = true;
  Show(_specialColor);
}

// A locked tile passes even when its typed text is gone, which the row's ClearLastTile can cause.
bool TileScript::IsCorrect() const { return _textDisplay->text == _correctLetter || _isSolved; }

bool TileScript::IsUsed() const { return !_textDisplay->text.empty() || !_correctDisplay->text.empty(); }

void TileScript::RevealAndLock() {
  _isSolved = true;
  _textDisplay->text = _correctLetter;
  _correctDisplay->text = _correctLetter;
  _textDisplay->gameObject().SetActive(false);
  if (_lockMark) _lockMark->SetActive(true);
  Show(_CorrectColor);
}

void TileScript::SpawnBurst() {
  if (!_correctFx) return;
  engine::GameObject& fx = _correctFx(scene(), nullptr);
  fx.SetPosition(gameObject().position());
  fx.localRotationZ = 0;
  scene().Destroy(fx, 1.0f);
}

// Locks before reporting, because the row may judge itself inside OnTileSetCorrect and then asks
// this tile IsCorrect.
void TileScript::SetCorrect() {
  RevealAndLock();
  if (WordScript* w = _myWord.get()) w->OnTileSetCorrect(this);
  SpawnBurst();
  Invoke("SetNormal", 0.5f, [this] { SetNormal(); });
}

void TileScript::SetCorrectAuto() {
  RevealAndLock();
  if (WordScript* w = _myWord.get()) w->OnLetterCorrecAuto(this);
  Invoke("SetNormal", 0.5f, [this] { SetNormal(); });
}

void TileScript::ShowSpecial() {
  Show(_CorrectColor);
  SpawnBurst();
}

void TileScript::SetWrong() { Show(_WrongColor); }

void TileScript::SetNormal() {
  if (GameManager::Instance()->gameOver) return;
  WordScript* w = _myWord.get();
  Show(Resting(w && w->IsSelected()));
}

void TileScript::OnSelect() {
  AuidoManager::Instance()->OnLetterPressed();
  Show(isVertical ? _specialSelectedColor : _selectedColor);
}

void TileScript::OnWordSelected() { Show(Resting(true)); }

void TileScript::OnJump() {
  if (_jumpFx) _jumpFx->SetActive(true);
}

void TileScript::Hide() {
  if (_renderer) _renderer->color = fadeColor;
}
