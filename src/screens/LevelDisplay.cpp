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

int LevelDisplay::BlockStart(int level) {
  int q = level / 5;
  if (level % 5 != 0) return 5 * q;
  return q > 1 ? 5 * (q - 1) : 0;
}

void LevelDisplay::SetUp(int level) {
  bonus->SetActive(false);
  int b = BlockStart(level);
  for (size_t j = 1; j <= displays.size(); ++j) {
    Display& entry = displays[j - 1];
    int n = b + static_cast<int>(j);
    entry.Deselect();
    entry.text->text = std::to_string(n);
    if (n < level) entry.Complited();
    if (n == level) entry.Select();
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
