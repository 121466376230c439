// Sprites are named looks, a colour and a shape, that the FrameBuilder turns into draw items: a
// box (square, rounded, an ellipse) or a figure, an icon the game draws as filled pieces (its
// figure function, FigureKit.h). Sprites are defined once (by the scene folder) and referred to by
// pointer; comparing two looks compares the pointers.
#pragma once
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Math.h"

namespace engine {

struct Figure;

enum class Shape { Rect, RoundedRect, Circle, Figure };

// An icon's picture in a colour: its pieces in a unit square (DrawList.h). A pure function of the
// colour, so the frame builder makes each figure once per colour.
using FigureFn = Figure (*)(Color color);

// A figure function that is always there: made only from a named function at compile time, never
// defaulted or null, so a table row that leaves its picture out does not compile.
class FigureRef {
 public:
  consteval FigureRef(FigureFn fn) : fn_(fn) {
    if (!fn) throw std::logic_error("a figure needs its function");
  }
  FigureFn get() const { return fn_; }

 private:
  FigureFn fn_;
};

struct Sprite {
  std::string name;
  Color color;
  Shape shape = Shape::RoundedRect;
  float radius = 0.2f;  // corner radius as a share of the shorter side
  Color outline{0, 0, 0, 0};
  FigureFn figure = nullptr;  // Shape::Figure: the picture
};

// A sprite that is an icon; `radius` rounds the rings drawn round it.
inline Sprite FigureSprite(std::string name, Color color, FigureFn figure, float radius = 0.2f) {
  return {std::move(name), color, Shape::Figure, radius, {0, 0, 0, 0}, figure};
}

}  // namespace engine
