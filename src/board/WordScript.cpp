/*
 * Runs one word row from typing to verdict. Two lists carry its state: _fieldTiles holds the tiles
 * that are filled or claimed by a letter in flight, in order of entry, and _unlockedLetterIndexes
 * holds the revealed positions that go into the record. When the first list reaches the word's
 * length the row is judged: a wrong try plays out, keeps its correct letters and frees the other
 * tiles, while a solved row reports to WordManager through OnWordCorrect. Saved reveals and typed
 * letters are put back at set-up.
 */
#include "board/WordScript.h"

#include <algorithm>
#include <cmath>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/Statistics.h"
#include "core/TypedLetters.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "feedback/AuidoManager.h"
#include "feedback/HapticManager.h"

namespace {
bool Contains(const std::vector<TileScript*>& list, const TileScript* t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}
}  // namespace

// Typed letters and letters in flight both count as placed, since UnlockLetter adds its tile to
// _fieldTiles before the jump lands.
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
  // The tiles must exist by now, because saved positions are checked against their number. Reveals
  // go back before typed letters: a row they complete takes no typing, and a revealed tile is not
  // typed over.
  LoadWord();
  LoadTyped();
}

// Takes the given tile or the next free one to its right, wrapping at the end: in a row of five
// with tiles 3 and 4 used, a request for 3 goes to 4 and then to 5 % 5 = 0. When the row is full,
// _selectedTile stays as it was.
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

// Skips solved tiles only. The 0 returned when nothing is left to the right may itself be taken,
// so callers pass the result to SelectTile, which walks on to a free tile.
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
  // A tile typed over is not added again, so the list's size counts tiles rather than key presses;
  // CheckIfSolved depends on that.
  if (!Contains(_fieldTiles, _selectedTile)) _fieldTiles.push_back(_selectedTile);
  TileScript* typed = _selectedTile;
  CheckIfSolved();
  if (_isSolved) return;
  NoteTyping();
  SelectTile(wordTiles[GetNextTileIndex(typed->Index())]);
}

void WordScript::ClearLastTile() {
  if (_fieldTiles.empty()) return;
  // Letters are taken back in order of entry, not of position: after typing in tile 3 and then in
  // tile 1, tile 1 is cleared first.
  TileScript* last = _fieldTiles.back();
  last->Clear();
  if (last->IsSolved()) return;
  _fieldTiles.pop_back();
  NoteTyping();
  SelectTile(last);
}

// One character for each tile, with a dot for a blank or locked one: a row of five with its first
// letter revealed and an "a" typed in the middle gives "..a..". LoadTyped needs this fixed length
// to match letters to tiles.
std::string WordScript::TypedText() const {
  std::string typed;
  for (auto* t : wordTiles) {
    const std::string& c = t->_textDisplay->text;
    typed += !t->IsSolved() && c.size() == 1 && c != "." ? c : ".";
  }
  return typed;
}

// The board the typed letters belong to: a daily by its day, a saga puzzle by name and place (a
// replay's rows are not the saved puzzle's).
std::string WordScript::BoardName() {
  GameManager* game = GameManager::Instance();
  if (game->dailyDay) return "daily " + std::to_string(*game->dailyDay);
  return (game->replay ? "replay of " : "") + game->currentLevel().name + " at " + std::to_string(game->PuzzleIndex());
}

void WordScript::NoteTyping() {
  if (!GameManager::Instance()->RecordsProgress()) return;
  TypedLetters::Instance()->Set(BoardName(), Index, TypedText());
}

void WordScript::LoadTyped() {
  if (_isSolved || !GameManager::Instance()->RecordsProgress()) return;
  const std::string typed = TypedLetters::Instance()->Typed(BoardName(), Index);
  if (typed.size() != wordTiles.size()) return;
  // The letters are collected before any is written, so a refused row is left untouched. With two
  // of five tiles revealed, two typed letters come back (2 + 2 = 4), but three would fill the row
  // and are dropped.
  std::vector<TileScript*> back;
  for (size_t i = 0; i < typed.size(); ++i)
    if (typed[i] != '.' && !wordTiles[i]->IsUsed()) back.push_back(wordTiles[i]);
  // A full row is judged the moment it fills; one that never was is not given back unjudged.
  if (_fieldTiles.size() + back.size() >= wordTiles.size()) return;
  for (TileScript* t : back) {
    t->WriteIn(std::string(1, typed[t->Index()]));
    _fieldTiles.push_back(t);
  }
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
  WordManager::Instance()->OnRowJudged.Invoke();
  for (auto* t : _fieldTiles) {
    if (!t->IsCorrect()) {
      Statistics::Instance()->WrongRow();
      StartCoroutine(WrongSequance());
      return;
    }
  }
  // Set before the coroutine starts, so that the reports from tiles it reveals stop in
  // OnTileSetCorrect instead of having the row judged again.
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
  // Must be read before RecordReveal, which makes IsRevealed true for this tile.
  const bool fresh = !IsRevealed(tile->Index());
  RecordReveal(tile);
  if (_isSolved) return;
  // A revealed letter is kept from the frame it shows in.
  if (fresh) SaveWord();
  CheckIfSolved();
}

// A row completed this way, for example from the record, counts as solved without a verdict,
// animation or pay. The _isSolved test keeps the count of unsolved rows from dropping twice.
void WordScript::OnLetterCorrecAuto(TileScript* tile) {
  RecordReveal(tile);
  if (_unlockedLetterIndexes.size() == _word.size() && !_isSolved) {
    _isSolved = true;
    WordManager::Instance()->OnWordCorrectAuto();
  }
}

void WordScript::UnlockWord() {
  for (auto it = wordTiles.rbegin(); it != wordTiles.rend(); ++it) (*it)->SetCorrect();
  // Set last: OnTileSetCorrect returns early on a solved row, so with the flag set first the
  // tiles' reports would not reach CheckIfSolved.
  _isSolved = true;
}

// Finds the first occurrence only: in "sleep", "e" means tile 2 and not tile 3. Claiming, landing
// and revealing a jumped letter all look it up here, so they agree on the tile.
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
  // Counts revealed letters only, unlike LettersToUnlock, which counts typed ones too. With four
  // of five revealed, 5 - 4 = 1 and the row refuses the letter.
  int unrevealed = static_cast<int>(wordTiles.size()) - static_cast<int>(_unlockedLetterIndexes.size());
  return !IsRevealed(first->Index()) && unrevealed > 1;
}

bool WordScript::HasAvilableLetters() const {
  for (auto* t : wordTiles)
    if (!IsRevealed(t->Index())) return true;
  return false;
}

std::string WordScript::GetRandomLetter() const {
  // Gives the leftmost letter not yet revealed. The fallback is for a fully revealed row, which
  // UnlockRandomLetters filters out beforehand.
  for (auto* t : wordTiles)
    if (!IsRevealed(t->Index())) return t->CorrectLetter();
  return "a";
}

void WordScript::LoadUnlocedLetters(const std::vector<int>& positions) {
  // A damaged file may hold positions outside the row or twice: only what fits is restored.
  _unlockedLetterIndexes.clear();
  for (int p : positions)
    if (p >= 0 && p < static_cast<int>(wordTiles.size()) && !IsRevealed(p)) _unlockedLetterIndexes.push_back(p);
  // A copy, because SetCorrectAuto can report back to the row and RecordReveal may add to the list
  // during the loop.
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

bool WordScript::RecordedSolved() const {
  GameManager* game = GameManager::Instance();
  const LevelProggress* record = game->CurrentRecord();
  if (!record || record->level != game->currentLevel().name) return false;
  for (auto& entry : record->wordData) {
    if (entry.word != _word) continue;
    // Positions are ticked off rather than counted, so repeats and strays cannot pass for a full
    // row: 0, 1, 1, 2, 9 for a four-letter word leaves position 3 unseen.
    std::vector<bool> seen(_word.size(), false);
    for (int p : entry.indexes)
      if (p >= 0 && p < static_cast<int>(seen.size())) seen[p] = true;
    return std::find(seen.begin(), seen.end(), false) == seen.end();
  }
  return false;
}

// Changes only the list that is saved. The tiles still turn one by one in CorrectSequance, after
// the record already holds the whole row.
void WordScript::RevealAll() {
  for (int i = static_cast<int>(wordTiles.size()) - 1; i >= 0; --i)
    if (!IsRevealed(i)) _unlockedLetterIndexes.push_back(i);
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
  game->SaveProgress();
  for (auto& entry : record.wordData) {
    if (entry.word == _word) {
      // A record never loses what it held: letters revealed before (a solved row played again
      // with empty tiles) and the puzzle's share stay. In play both only grow, so this is the row.
      std::vector<int> indexes = _unlockedLetterIndexes;
      for (int p : entry.indexes)
        if (std::find(indexes.begin(), indexes.end(), p) == indexes.end()) indexes.push_back(p);
      const float percent = WordManager::Instance()->GetCurrentPercent();
      entry = WordData(_word, std::move(indexes), entry.percent > percent ? entry.percent : percent);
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
    // The sine is zero at u = 0 and the factor 1 - u is zero at u = 1, so the row leaves from x
    // and returns to it while the swings shrink.
    row->localPosition.x = x + kShakeReach * std::sin(u * kShakeSwings * 2 * 3.14159265f) * (1 - u);
  }).SetEase(engine::Ease::Linear);
}

engine::Sequence WordScript::WrongSequance() {
  ++_runningSequences;
  ++_wrongSequences;
  _animated = true;
  WordManager::Instance()->OnWrongTry.Invoke();
  // Spoken before the tiles are cleared below, because SpokenLetters reads what they show.
  engine::Engine::Get().platform().Announce("Not right: " + SpokenLetters() + ". Try again.");
  GameManager::Instance()->OnRowWrong(Index);
  AuidoManager::Instance()->OnWrong();
  HapticManager::Instance()->Failure();
  Shake();
  co_await engine::Wait{0.1f};
  for (int i = static_cast<int>(wordTiles.size()) - 1; i >= 0; --i) {
    TileScript* t = wordTiles[i];
    if (t->IsCorrect() && !t->IsSolved()) {
      t->SetCorrectAuto();
      SaveWord();  // a kept letter is kept from the frame it shows in
    } else {
      t->SetWrong();
    }
    co_await engine::Wait{0.1f};
  }
  co_await engine::Wait{0.2f};
  for (int i = static_cast<int>(wordTiles.size()) - 1; i >= 0; --i) {
    TileScript* t = wordTiles[i];
    t->SetNormal();
    if (!t->IsSolved()) t->Clear();
    co_await engine::Wait{0.05f};
  }
  // Rebuilt from the locked tiles alone. SelectTile compares this list's size with the row's, so
  // it has to be right before the selection returns to the first free tile.
  _fieldTiles.clear();
  for (auto* t : wordTiles)
    if (t->IsSolved()) _fieldTiles.push_back(t);
  SaveWord();
  NoteTyping();
  co_await engine::Wait{0.2f};
  if (!wordTiles.empty()) SelectTile(wordTiles[0]);
  // Sequences of one row may overlap, so typing opens again only when the last of them ends.
  _animated = --_runningSequences > 0;
  --_wrongSequences;
  WordManager::Instance()->OnWrongTry.Invoke();
}

engine::Sequence WordScript::CorrectSequance() {
  // Said before the next row's clue, which the selection moving on announces.
  engine::Engine::Get().platform().Announce("Row " + std::to_string(Index + 1) + " solved: " + _word + ".");
  // Reaches WordManager, which reveals and saves the row before the first wait here; the steps
  // after it are only show.
  OnWordCorrect.Invoke(this);
  WordManager::Instance()->OnRowJudged.Invoke();
  ++_runningSequences;
  _animated = true;
  AuidoManager::Instance()->OnSubmitPressed();
  HapticManager::Instance()->Success();
  co_await engine::Wait{0.1f};
  for (int i = static_cast<int>(wordTiles.size()) - 1; i >= 0; --i) {
    wordTiles[i]->SetCorrect();
    co_await engine::Wait{0.05f};
  }
  co_await engine::Wait{0.2f};
  _animated = --_runningSequences > 0;
}
