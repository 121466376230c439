// Sprites are named looks, a colour and a shape, that the FrameBuilder turns into draw items.
// Sprites are defined once (by the scene folder) and referred to by pointer; comparing two looks
// compares the pointers.
#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {

enum class Shape {
  Rect, RoundedRect, Circle, Check, Play, Lock, Chest, Gift, Star, Backspace, Home, ChevronUp, ChevronDown, Gear,
  BarChart,
  Calendar,  // a page of days under a header with two rings
  // The power-ups: one letter revealed, several at random, only the word's keys, the whole word.
  RevealLetter, RevealLetters, ShowKeys, RevealWord
};

struct Sprite {
  std::string name;
  Color color;
  Shape shape = Shape::RoundedRect;
  float radius = 0.2f;  // corner radius as a share of the shorter side
  Color outline{0, 0, 0, 0};
};

}  // namespace engine
