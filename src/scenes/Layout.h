// Where things sit on the canvas (1080 wide, 1920 to 2520 tall with the screen; origin bottom
// left, y up) and in the board's world, and the tuning values a designer would change. Every scene
// builder reads these; no other folder repeats them.
#pragma once

namespace layout {

// Canvas bands. The lower ones stand on the bottom edge, heights from it.
constexpr float kKeyboardTop = 600;      // keyboard panel: 0 .. 600
constexpr float kClueBottom = 612, kClueTop = 732;
constexpr float kPowerUpBottom = 744, kPowerUpTop = 884;
// The controls' panel, the bands above; docked beside the board in landscape, with a margin over them.
constexpr float kControlsTop = 920;
// The upper ones hang from the top edge, depths below it; the board has the room between.
constexpr float kStripTopDepth = 150, kStripBottomDepth = 260;

// The header every screen wears across its top: its height, the square buttons in it, and the room
// kept at each side (inside the screen margin) for a button or a counter.
constexpr float kHeaderHeight = 140, kHeaderButtonSize = 120, kHeaderSideWidth = 220;

// Keyboard. On a canvas wider than a phone's (a tablet) its keys, and the clue over them, widen with it up
// to this share.
constexpr float kKeyWidth = 96, kKeyHeight = 150, kKeyGap = 8, kKeyRowGap = 22;
constexpr float kWidestKeys = 1.25f;

}  // namespace layout
