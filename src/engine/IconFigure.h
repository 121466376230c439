// The pictures of the engine's icon shapes (check, play, lock, chest, gift, star, backspace,
// home, the map's chevrons, the settings gear, the bar chart and one for each power-up) as filled
// pieces in a unit square, in the icon's colour with details in darker or lighter shades of it, so
// that nothing needs cutting out. The box shapes (Rect, RoundedRect, Circle)
// have no figure: an empty one. A pure function; the frame builder keeps what it makes.
#pragma once
#include "engine/DrawList.h"
#include "engine/Sprite.h"

namespace engine {

Figure IconFigure(Shape shape, Color color);

}  // namespace engine
