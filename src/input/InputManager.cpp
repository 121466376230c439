/*
 * Turns taps and key presses into changes on the word board and keeps one row selected. A released
 * pointer is ray-cast to a tile, which either receives the armed power-up or selects its row and
 * letter, while keys and backspace go to the selected row. Input that comes before the start has
 * run is queued and replayed once the first row is selected. `_selectedWord` and `_wordIndex` are
 * shared by all of this, so both SelectWord overloads set them before they update the clue, camera
 * and keyboard.
 */
#include "input/InputManager.h"

#include <algorithm>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "board/WordScript.h"
#include "core/GameManager.h"
#include "core/PowerUps.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/ReferenceCheck.h"
#include "engine/Ui.h"
#include "input/CameraScroll.h"
#include "input/KeyboardManger.h"

// The handlers are attached at once, but the first selection waits half a second; until then
// `_started` stays false and input goes to `_early`.
void InputManager::Start() {
  WordManager* board = WordManager::Instance();
  board->OnRowJudged.Add([this] { OnWordSubmit(); });
  board->OnWrongTry.Add([this] { RestKeys(); });
  board->OnRowRevealed.Add([this](WordScript* row) { SelectWord(row); });
  // A player who typed on into the next row meanwhile has already moved on: move once only.
  board->OnLettersLanded.Add([this] {
    if (!_selectedWord || _selectedWord->IsSolved()) SelectNextWord();
  });
  Invoke("OnGameStart", 0.5f, [this] { OnGameStart(); });
  _camera = engine::Camera::main();
  UILayer = engine::Layers::NameToLayer("UI");
}

void InputManager::OnGameStart() {
  WordManager* registry = WordManager::Instance();
  if (registry->_words.empty()) return;  // a scene without rows has nothing to select
  // Must be set before the replay below: the queued actions call OnKeyPushed and OnBackSpacePushed
  // again, which would otherwise queue themselves once more.
  _started = true;
  // With no words left, the bool overload would end the game through OnLevelComplity; the pointer
  // overload only shows row 0.
  if (registry->WordsLeft() <= 0) SelectWord(registry->GetWord(0));
  else SelectWord(false);
  // What the player did while the board was settling lands where it was meant to, after the
  // start's own selection, so the start never overrides it.
  auto early = std::move(_early);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  _early.clear();
  for (auto& action : early) action();
}

// Reads `_wordIndex`, so callers set it first: index 2 of 5 rows is announced as "Row 3 of 5".
void InputManager::ShowSelected(WordScript* row) {
  if (clueDisplay) clueDisplay->text = row->Clue();
  engine::Engine::Get().platform().Announce(
      "Row " + std::to_string(_wordIndex + 1) + " of " + std::to_string(WordManager::Instance()->_words.size()) +
      ". " + row->Clue() + ". " + std::to_string(row->wordTiles.size()) + " letters: " + row->SpokenLetters() + ".");
  if (scroll) scroll->AdjustToWord(row->gameObject().position().y);
}

void InputManager::SelectWord(WordScript* row) {
  // Selecting the current row again changes nothing, not even the keys that DissableKeys turned
  // off.
  if (row == _selectedWord) return;
  if (keyboard) keyboard->EnableAll();
  if (_selectedWord) _selectedWord->OnDeselect();
  _selectedWord = row;
  auto& words = WordManager::Instance()->_words;
  _wordIndex = static_cast<int>(std::find(words.begin(), words.end(), row) - words.begin());
  row->OnSelected();
  ShowSelected(row);
  // Comes last because it looks at the newly selected row.
  RestKeys();
}

// Selects the row at `_wordIndex`, or the nearest unsolved one in the direction of travel. It and
// SelectNextWord or SelectPrevWord call each other, one row per step: with rows 0 and 1 solved, a
// start at 0 ends on row 2. `_selectedWord` keeps the old row during the walk, so that row can get
// OnDeselect once per step.
void InputManager::SelectWord(bool goingBack) {
  if (StoredPreferences::GetInt(pref::FirsWord) <= 0) StoredPreferences::SetInt(pref::FirsWord, 2);
  else if (keyboard) keyboard->EnableAll();

  WordManager* registry = WordManager::Instance();
  GameManager* game = GameManager::Instance();
  if (registry->WordsLeft() > 0 || game->gameOver) {
    if (_selectedWord) _selectedWord->OnDeselect();
    WordScript* row = registry->GetWord(_wordIndex);
    if (row->IsSolved()) {
      // After game over both of these return at once, so a solved row ends the walk here with the
      // selection unchanged.
      if (goingBack) SelectPrevWord();
      else SelectNextWord();
      return;
    }
    _selectedWord = row;
    row->OnSelected();
    ShowSelected(row);
    RestKeys();
    return;
  }
  // Reached only when no words are left and the game was not over yet, so the completion call is
  // made once per game over.
  game->gameOver = true;
  registry->OnLevelComplity();
}

void InputManager::SelectNextWord() {
  if (GameManager::Instance()->gameOver) return;
  int count = static_cast<int>(WordManager::Instance()->_words.size());
  if (count == 0) return;
  // Wraps at the end: with 5 rows, index 4 goes to 0.
  _wordIndex = (_wordIndex + 1) % count;
  SelectWord(false);
}

void InputManager::SelectPrevWord() {
  if (GameManager::Instance()->gameOver) return;
  int count = static_cast<int>(WordManager::Instance()->_words.size());
  if (count == 0) return;
  if (--_wordIndex < 0) _wordIndex = count - 1;
  SelectWord(true);
}

void InputManager::OnKeyPushed(const std::string& letter) {
  if (!_started) {
    _early.push_back([this, letter] { OnKeyPushed(letter); });
    return;
  }
  // A key on a solved row moves on first; the letter then goes to the row the player sees
  // selected instead of being dropped.
  if (_selectedWord && _selectedWord->IsSolved()) SelectNextWord();
  // Still needed after the move above, which leaves a solved row selected when the game is over;
  // the letter is then dropped.
  if (_selectedWord && !_selectedWord->IsSolved()) {
    _selectedWord->WriteIn(letter);
    // Makes OnLetterClick ignore tile taps for a moment; further keys are still accepted.
    _disable = true;
    Invoke("Eneable", 0.1f, [this] { Eneable(); });
  }
}

void InputManager::OnBackSpacePushed(const std::string& text) {
  if (!_started) {
    _early.push_back([this, text] { OnBackSpacePushed(text); });
    return;
  }
  if (_selectedWord) _selectedWord->ClearLastTile();
}

void InputManager::OnWordSubmit() {
  _disable = true;
  Invoke("Eneable", 1.0f, [this] { Eneable(); });
}

void InputManager::RestKeys() {
  if (keyboard) keyboard->SetResting(_selectedWord && _selectedWord->IsShowingWrong());
}

// Works on the selected row, so KeepWordKeys selects the tapped row first; that selection also
// re-enables every key before the extra ones go.
void InputManager::DissableKeys() {
  if (keyboard && _selectedWord) keyboard->DisableExtra(_selectedWord->Word());
}

bool InputManager::IsPointerOverUIElement() const {
  auto& engine = engine::Engine::Get();
  for (auto& hit : engine.eventSystem().RaycastAll(engine.input().mousePosition()))
    if (hit.layer == UILayer) return true;
  return false;
}

TileScript* InputManager::OnLetterClick() {
  if (_disable) {
    engine::DeveloperLog("Shit");
    return nullptr;
  }
  if (!_camera) return nullptr;
  engine::Ray ray = _camera->ScreenPointToRay(engine::Engine::Get().input().mousePosition());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, 1000, letters)) return nullptr;
  return hit.collider->gameObject().GetComponent<TileScript>();
}

WordScript* InputManager::RowOf(TileScript* tile) const {
  for (auto* w : WordManager::Instance()->_words)
    if (std::find(w->wordTiles.begin(), w->wordTiles.end(), tile) != w->wordTiles.end()) return w;
  return nullptr;
}

void InputManager::Update() {
  if (IsPointerOverUIElement()) return;
  if (!engine::Engine::Get().input().GetMouseButtonUp(0)) return;
  TileScript* tile = OnLetterClick();
  bool scrolling = scroll && scroll->IsScrolling;
  engine::DeveloperLog((tile ? tile->gameObject().name + " (TileScript)" : std::string()) + " and " +
                       (scrolling ? "True" : "False"));
  if (!tile || scrolling) return;
  if (!_started) {
    // The tile is found at the time of the tap, so a camera move before the replay cannot change
    // the target. The handle is checked on replay, and a tile that is gone is skipped.
    engine::Handle<TileScript> kept(tile);
    _early.push_back([this, kept] {
      if (TileScript* t = kept.get()) ApplyTap(t);
    });
    return;
  }
  ApplyTap(tile);
}

// An armed power-up takes the tap before any selection does.
void InputManager::ApplyTap(TileScript* tile) {
  GameManager* game = GameManager::Instance();
  if (const PowerUpKind* armed = game->FirstArmed()) {
    WordScript* row = RowOf(tile);
    // Taken before Apply, which may solve the row: after RevealWord it would read as closed and
    // OnRowHelped would be missed.
    const bool open = row && !row->IsSolved();
    // One that would change nothing stays armed and costs nothing.
    if (!Apply(armed->effect, tile)) return;
    if (open) game->OnRowHelped(row->Index);
    game->Spend(*armed);
    Statistics::Instance()->PowerUpUsed(armed->id);
    game->OnPowerUpUse();
    return;
  }
  if (_selectedWord && RowOf(tile) == _selectedWord) {
    _selectedWord->SelectLetter(tile);
    return;
  }
  if (WordScript* row = RowOf(tile)) {
    SelectWord(row);
    row->SelectLetter(tile);
  }
}

namespace {
// A tile in no row is judged by its own state alone.
bool Revealed(TileScript* tile, WordScript* row) { return tile->IsSolved() || (row && row->IsSolved()); }
}  // namespace

bool InputManager::Apply(PowerUpEffect effect, TileScript* tile) {
  switch (effect) {
    case PowerUpEffect::RevealLetter: return RevealLetter(tile);
    case PowerUpEffect::RevealRandomLetters: return RevealRandomLetters(tile);
    case PowerUpEffect::KeepWordKeys: return KeepWordKeys(tile);
    case PowerUpEffect::RevealWord: return RevealWord(tile);
  }
  return false;
}

bool InputManager::RevealLetter(TileScript* tile) {
  if (Revealed(tile, RowOf(tile))) return false;
  tile->SetCorrect();
  return true;
}

bool InputManager::RevealWord(TileScript* tile) {
  WordScript* row = RowOf(tile);
  if (!row || row->IsSolved()) return false;
  SelectWord(row);
  row->WordIsCorrect();
  return true;
}

bool InputManager::RevealRandomLetters(TileScript* tile) {
  // Either a hidden tapped tile or letters left in some unsolved row is enough, so a tap on a
  // solved row still works while another row has letters. Both are worked out before SetCorrect
  // changes the board.
  bool tileHidden = !Revealed(tile, RowOf(tile));
  bool lettersLeft = false;
  for (auto* w : WordManager::Instance()->_words) lettersLeft = lettersLeft || (!w->IsSolved() && w->HasAvilableLetters());
  if (!tileHidden && !lettersLeft) return false;
  if (tileHidden) tile->SetCorrect();
  WordManager::Instance()->UnlockRandomLetters(tile->gameObject().position());
  return true;
}

bool InputManager::KeepWordKeys(TileScript* tile) {
  WordScript* row = RowOf(tile);
  if (!row || row->IsSolved()) return false;
  SelectWord(row);
  DissableKeys();
  return true;
}

// `scroll` is not required here; its uses check for null and go without it.
void InputManager::CheckReferences(engine::ReferenceCheck& check) const {
  check.Require(clueDisplay, "clueDisplay");
  check.Require(keyboard, "keyboard");
}
