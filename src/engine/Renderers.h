// World-space looks: a sprite drawn as a box of `size` world units around its object, tinted by
// `color`, and a text label in world units. Both only describe; the FrameBuilder draws them.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color;  // tint multiplied with the sprite's colour
  Vector2 size{1, 1};
  int sortingOrder = 0;
};

enum class TextAlign { Center, Left, Right };

// A text label. On an object with a RectTransform it is a UI label sized in layout units;
// otherwise it is a world label whose fontSize is in world units.
class Text : public Component {
 public:
  std::string text;
  float fontSize = 48;
  Color color{0, 0, 0, 1};
  TextAlign align = TextAlign::Center;
  bool upperCase = false;  // shown in capitals; the text itself is untouched
  bool bold = false;
  bool raycastTarget = false;
};

}  // namespace engine
