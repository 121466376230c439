// The pictures of the game's icons (check, play, lock, chest, gift, star, backspace, home, the
// map's chevrons, the settings gear, the bar chart, the calendar) as figure functions for the
// looks' sprites (engine::FigureSprite): filled pieces in a unit square, in the icon's colour with
// details in darker or lighter shades of it. The power-ups' icons live beside their table
// (core/PowerUpIcons.h). Pure functions; any thread.
#pragma once
#include "engine/DrawList.h"

namespace figures {

engine::Figure Check(engine::Color main);
engine::Figure Play(engine::Color main);
engine::Figure Lock(engine::Color main);
engine::Figure Chest(engine::Color main);
engine::Figure Gift(engine::Color main);
engine::Figure Star(engine::Color main);
engine::Figure Backspace(engine::Color main);
engine::Figure Home(engine::Color main);
engine::Figure ChevronUp(engine::Color main);
engine::Figure ChevronDown(engine::Color main);
engine::Figure Gear(engine::Color main);
engine::Figure BarChart(engine::Color main);
// A page of days under a header with two rings.
engine::Figure Calendar(engine::Color main);

}  // namespace figures
