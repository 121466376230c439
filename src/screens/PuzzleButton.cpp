#include "screens/PuzzleButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "core/StoredPreferences.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"

namespace {
// The second comma field of a saved puzzle name ("7,apple" gives "apple"); a name without a comma
// shows whole.
std::string Answer(const std::string& name) {
  size_t first = name.find(',');
  if (first == std::string::npos) return name;
  size_t second = name.find(',', first + 1);
  return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// "Not started" until a letter is revealed, then how many rows are whole.
std::string Standing(const LevelProggress* record) {
  if (!record) return "Not started";
  int whole = 0;
  bool begun = false;
  for (const WordData& row : record->wordData) {
    begun = begun || !row.indexes.empty();
    whole += !row.word.empty() && row.indexes.size() >= row.word.size();
  }
  if (!begun) return "Not started";
  if (whole == 0) return "Started";
  return std::to_string(whole) + " of " + std::to_string(record->wordData.size()) + " rows solved";
}
}  // namespace

void PuzzleButton::SetUp(int puzzle) {
  const LevelProggress* record = SavingManager::Instance()->ProgressAt(puzzle);
  _puzzleIndex = puzzle;
  float progress = record ? record->CurrentProgress() : NAN;
  // The bar holds 0..1; a record without words has no fraction and shows empty.
  _bar->fillAmount = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
  bool finished = _bar->fillAmount == 1.0f;
  _Check->sprite = finished ? _CheckSprite : _playSprite;
  _display->text = finished ? Answer(record->level) : "Puzzle " + std::to_string(puzzle + 1);
  _correctDisplay->text = _display->text;
  _correctDisplay->gameObject().SetActive(finished);
  _display->gameObject().SetActive(!finished);
  // The bar's share is the one the rows held when last saved, a row behind after the first solve:
  // the words say what the rows hold now.
  if (_state) _state->text = finished ? "Solved" : Standing(record);
  if (_card && _cardSprite && _cardDoneSprite) _card->sprite = finished ? _cardDoneSprite : _cardSprite;
  // A page rebuilt for another level keeps no highlight of the one before.
  if (_puzzleIndex == GameManager::Instance()->PuzzleIndex()) Sellect();
  else _Animg->SetBool("Sellected", false);
}

void PuzzleButton::Sellect() { _Animg->SetBool("Sellected", true); }

void PuzzleButton::OnClick() {
  GameManager::Instance()->LoadGame();
  StoredPreferences::SetInt(pref::PuzzleIndex, _puzzleIndex);
}
