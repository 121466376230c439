/*
 * Lays out the strip by finding the number before the current block and counting up from it, one
 * entry at a time. SetUp resets each entry before marking it, so it can be called again for
 * another level.
 */
#include "screens/LevelDisplay.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Renderers.h"
#include "engine/Tween.h"
#include "engine/Ui.h"

void Display::Select() {
  float s = kSelectedScale;
  engine::tween::Scale(background->gameObject(), {s, s, s}, kSelectTime);
}

void Display::Deselect() { background->gameObject().localScale = engine::Vector3::One(); }

void Display::MarkSolved(bool solved) {
  if (solvedMark) solvedMark->SetActive(solved);
  if (plainLook && solvedLook) background->sprite = solved ? solvedLook : plainLook;
}

// A multiple of 5 closes its block instead of opening the next: 7 gives 5 * 1 = 5, while 10 has q
// = 2 and also gives 5.
long long LevelDisplay::BlockStart(long long level) {
  long long q = level / 5;
  if (level % 5 != 0) return 5 * q;
  return q > 1 ? 5 * (q - 1) : 0;
}

void LevelDisplay::SetUp(long long level) {
  bonus->SetActive(false);
  long long b = BlockStart(level);
  for (size_t j = 1; j <= displays.size(); ++j) {
    Display& entry = displays[j - 1];
    long long n = b + static_cast<long long>(j);
    entry.Deselect();
    entry.text->text = std::to_string(n);
    if (n < level) entry.Complited();
    entry.MarkSolved(solved && solved(n));
    if (n == level) entry.Select();
    // Bonus numbers end in 8, so block 6 to 10 shows the marker and block 1 to 5 leaves it hidden.
    if (IsBonus(n)) {
      entry.text->gameObject().SetActive(false);
      bonus->SetActive(true);
    } else {
      entry.text->gameObject().SetActive(true);
    }
    if (IsBoss(n)) {
      Boss->SetActive(true);
      entry.text->gameObject().SetActive(false);
    }
  }
}
