#include "board/WordScript.h"

#include <algorithm>
#include <cmath>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/Statistics.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "feedback/AuidoManager.h"
#include "input/InputManager.h"

namespace {
bool Contains(const std::vector<TileScript*>& list, const TileScript* t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}
}  // namespace

int WordScript::LettersToUnlock() const {
  return static_cast<int>(wordTiles.size()) - static_cast<int>(_fieldTiles.size());
}

float WordScript::filledPercent() const {
  if (wordTiles.empty()) return 0.0f;
  return static_cast<float>(_unlockedLetterIndexes.size() / wordTiles.size());
}

bool WordScript::IsRevealed(int position) const {
  return std::find(_unlockedLetterIndexes.begin(), _unlockedLetterIndexes.end(), position) !=
         _unlockedLetterIndexes.end();
}

void WordScript::SetUp(const CrossWord& crossWord, int index, int wordIndex) {
  _word = crossWord.word;
  _clue = crossWord.clue;
  Index = wordIndex;
  _specialIndex = index;
  WordManager* registry = WordManager::Instance();
  OnWordCorrect.Add([registry](WordScript* row) { registry->OnWordConrrect(row); });
  for (size_t i = 0; i < _word.size(); ++i) {
    TileScript* tile = &_tile(scene(), &gameObject());
    engine::GameObject& obj = tile->gameObject();
    tile->SetUp(std::string(1, _word[i]), static_cast<int>(i), this);
    obj.localPosition = {_spaceing * static_cast<float>(i), 0, 0};
    wordTiles.push_back(tile);
    if (static_cast<int>(i) == index) tile->SetVertical();
  }
  LoadWord();
}

void WordScript::SelectTile(TileScript* tile) {
  // The invariant (every tile showing a letter is in _fieldTiles) ends the walk; the bound only
  // guards against a broken invariant.
  for (size_t guard = 0; guard <= wordTiles.size(); ++guard) {
    if (_isSolved) {
      engine::DeveloperLog("HOW");
      return;
    }
    if (_selectedTile) _selectedTile->SetNormal();
    if (!tile->IsUsed()) {
      _selectedTile = tile;
      tile->OnSelect();
      return;
    }
    if (_fieldTiles.size() == wordTiles.size()) return;
    tile = wordTiles[(tile->Index() + 1) % wordTiles.size()];
  }
}

void WordScript::SelectLetter(TileScript* tile) { SelectTile(tile); }

int WordScript::GetNextTileIndex(int current) const {
  for (int i = current + 1; i < static_cast<int>(wordTiles.size()); ++i)
    if (!wordTiles[i]->IsSolved()) return i;
  return 0;
}

void WordScript::OnSelected() {
  _isSelected = true;
  for (auto* t : wordTiles) t->OnWordSelected();
  if (wordTiles.empty()) return;
  int start = !wordTiles[0]->IsSolved() ? 0 : GetNextTileIndex(0);
  SelectTile(wordTiles[start]);
}

void WordScript::OnDeselect() {
  _isSelected = false;
  for (auto* t : wordTiles) t->SetNormal();
  if (_selectedTile) _selectedTile->SetNormal();
}

void WordScript::WriteIn(const std::string& letter) {
  if (_animated || !_selectedTile) return;
  _selectedTile->WriteIn(letter);
  if (!Contains(_fieldTiles, _selectedTile)) _fieldTiles.push_back(_selectedTile);
  TileScript* typed = _selectedTile;
  CheckIfSolved();
  if (_isSolved) return;
  SelectTile(wordTiles[GetNextTileIndex(typed->Index())]);
}

void WordScript::ClearLastTile() {
  if (_fieldTiles.empty()) return;
  TileScript* last = _fieldTiles.back();
  last->Clear();
  if (last->IsSolved()) return;
  _fieldTiles.pop_back();
  SelectTile(last);
}

engine::Bounds WordScript::WordBounds() const {
  engine::Bounds b{{0, 0, 0}, {0, 0, 0}};
  for (auto* t : wordTiles) b.Encapsulate(t->gameObject().position());
  return b;
}

std::string WordScript::SpokenLetters() const {
  std::string spoken;
  for (auto* t : wordTiles) {
    const std::string& c = t->IsSolved() ? t->_correctDisplay->text : t->_textDisplay->text;
    spoken += (spoken.empty() ? "" : ", ") + (c.empty() ? std::string("blank") : c);
  }
  return spoken;
}

void WordScript::CheckIfSolved() {
  if (_fieldTiles.size() != _word.size()) return;
  InputManager::Instance()->OnWordSubmit();
  for (auto* t : _fieldTiles) {
    if (!t->IsCorrect()) {
      Statistics::Instance()->WrongRow();
      StartCoroutine(WrongSequance());
      return;
    }
  }
  _isSolved = true;
  StartCoroutine(CorrectSequance());
}

void WordScript::WordIsCorrect() {
  _isSolved = true;
  StartCoroutine(CorrectSequance());
}

void WordScript::WordIsWrong() { StartCoroutine(WrongSequance()); }

void WordScript::RecordReveal(TileScript* tile) {
  if (!IsRevealed(tile->Index())) _unlockedLetterIndexes.push_back(tile->Index());
  if (!Contains(_fieldTiles, tile)) _fieldTiles.push_back(tile);
}

void WordScript::OnTileSetCorrect(TileScript* tile) {
  RecordReveal(tile);
  if (!_isSolved) CheckIfSolved();
}

void WordScript::OnLetterCorrecAuto(TileScript* tile) {
  RecordReveal(tile);
  if (_unlockedLetterIndexes.size() == _word.size() && !_isSolved) {
    _isSolved = true;
    WordManager::Instance()->OnWordCorrectAuto();
  }
}

void WordScript::UnlockWord() {
  for (auto it = wordTiles.rbegin(); it != wordTiles.rend(); ++it) (*it)->SetCorrect();
  _isSolved = true;
}

TileScript* WordScript::TileWithLetter(const std::string& letter) const {
  size_t pos = _word.find(letter);
  return pos == std::string::npos ? nullptr : wordTiles[pos];
}

void WordScript::UnlockLetter(const std::string& letter) {
  TileScript* tile = TileWithLetter(letter);
  if (tile && !Contains(_fieldTiles, tile)) _fieldTiles.push_back(tile);
}

void WordScript::SetUnlcokedLetterCorrect(const std::string& letter) {
  if (TileScript* tile = TileWithLetter(letter)) tile->SetCorrect();
}

bool WordScript::ContainsLetter(const std::string& letter) const {
  TileScript* first = TileWithLetter(letter);
  if (!first) return false;
  int unrevealed = static_cast<int>(wordTiles.size()) - static_cast<int>(_unlockedLetterIndexes.size());
  return !IsRevealed(first->Index()) && unrevealed > 1;
}

bool WordScript::HasAvilableLetters() const {
  for (auto* t : wordTiles)
    if (!IsRevealed(t->Index())) return true;
  return false;
}

std::string WordScript::GetRandomLetter() const {
  for (auto* t : wordTiles)
    if (!IsRevealed(t->Index())) return t->CorrectLetter();
  return "a";
}

void WordScript::LoadUnlocedLetters(const std::vector<int>& positions) {
  // A damaged file may hold positions outside the row or twice: only what fits is restored.
  _unlockedLetterIndexes.clear();
  for (int p : positions)
    if (p >= 0 && p < static_cast<int>(wordTiles.size()) && !IsRevealed(p)) _unlockedLetterIndexes.push_back(p);
  std::vector<int> restore = _unlockedLetterIndexes;
  for (int p : restore) wordTiles[p]->SetCorrectAuto();
}

void WordScript::ShowVertical() {
  for (auto* t : wordTiles) {
    if (t->Index() == _specialIndex) {
      engine::tween::Scale(t->gameObject(), {1.1f, 1.1f, 1.1f}, 0.1f);
      t->ShowSpecial();
    } else {
      engine::tween::Scale(t->gameObject(), {0.9f, 0.9f, 0.9f}, 0.1f);
    }
  }
}

void WordScript::LoadWord() {
  const LevelProggress* record = GameManager::Instance()->CurrentRecord();
  if (!record || record->level != GameManager::Instance()->currentLevel().name) return;
  for (auto& entry : record->wordData) {
    if (entry.word == _word) {
      LoadUnlocedLetters(entry.indexes);
      return;
    }
  }
}

void WordScript::SaveWord() {
  GameManager* game = GameManager::Instance();
  if (!game->RecordsProgress()) return;
  LevelProggress* found = game->CurrentRecord();
  if (!found) return;
  LevelProggress& record = *found;
  if (record.level.empty()) {
    record = LevelProggress{};
    record.level = GameManager::Instance()->currentLevel().name;
  }
  for (auto& entry : record.wordData) {
    if (entry.word == _word) {
      entry = WordData(_word, _unlockedLetterIndexes, WordManager::Instance()->GetCurrentPercent());
      engine::DeveloperLog(_word + " Updated " + std::to_string(entry.indexes.size()));
      return;
    }
  }
  record.wordData.emplace_back(_word, _unlockedLetterIndexes, 0.0f);
  engine::DeveloperLog(_word + " Saved " + std::to_string(_unlockedLetterIndexes.size()));
}

// A wrong row shakes as well as flashes, so that colour is not the only sign. It ends where it
// started.
void WordScript::Shake() {
  engine::GameObject* row = &gameObject();
  const float x = row->localPosition.x;
  engine::tween::Value(*row, 0, 1, kShakeTime, [row, x](float u) {
    row->localPosition.x = x + kShakeReach * std::sin(u * kShakeSwings * 2 * 3.14159265f) * (1 - u);
  }).SetEase(engine::Ease::Linear);
}

engine::Sequence WordScript::WrongSequance() {
  ++_runningSequences;
  _animated = true;
  engine::Engine::Get().platform().Announce("Not right: " + SpokenLetters() + ". Try again.");
  GameManager::Instance()->OnRowWrong(Index);
  AuidoManager::Instance()->OnWrong();
  Shake();
  co_await engine::Wait{0.1f};
  for (int i = static_cast<int>(wordTiles.size()) - 1; i >= 0; --i) {
    TileScript* t = wordTiles[i];
    if (t->IsCorrect() && !t->IsSolved()) t->SetCorrectAuto();
    else t->SetWrong();
    co_await engine::Wait{0.1f};
  }
  co_await engine::Wait{0.2f};
  for (int i = static_cast<int>(wordTiles.size()) - 1; i >= 0; --i) {
    TileScript* t = wordTiles[i];
    t->SetNormal();
    if (!t->IsSolved()) t->Clear();
    co_await engine::Wait{0.05f};
  }
  _fieldTiles.clear();
  for (auto* t : wordTiles)
    if (t->IsSolved()) _fieldTiles.push_back(t);
  SaveWord();
  co_await engine::Wait{0.2f};
  if (!wordTiles.empty()) SelectTile(wordTiles[0]);
  _animated = --_runningSequences > 0;
}

engine::Sequence WordScript::CorrectSequance() {
  // Said before the next row's clue, which the selection moving on announces.
  engine::Engine::Get().platform().Announce("Row " + std::to_string(Index + 1) + " solved: " + _word + ".");
  OnWordCorrect.Invoke(this);
  InputManager::Instance()->OnWordSubmit();
  ++_runningSequences;
  _animated = true;
  AuidoManager::Instance()->OnSubmitPressed();
  co_await engine::Wait{0.1f};
  for (int i = static_cast<int>(wordTiles.size()) - 1; i >= 0; --i) {
    wordTiles[i]->SetCorrect();
    co_await engine::Wait{0.05f};
  }
  co_await engine::Wait{0.2f};
  _animated = --_runningSequences > 0;
}
