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
  if (_state) {
    // Begun is never shown as 0 %.
    int percent = std::max(1, static_cast<int>(std::floor(_bar->fillAmount * 100)));
    _state->text = finished ? "Solved" : _bar->fillAmount > 0 ? std::to_string(percent) + "% solved" : "Not started";
  }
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
