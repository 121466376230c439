// The looks the frame builder applies to what a scene only describes: highlight rings where an
// Animator has "Sellected" set, switches, disabled and pressed controls, sprite outlines, the
// letterbox bars and the ground of a scene with no camera. A plain value; the game's are named
// once in the scenes' looks (ScreenLooks) and handed to Engine::SetFrameLooks. Until a program
// sets them these are all zero: states draw plain and rings and dimmed controls not at all.
#pragma once
#include "engine/Math.h"

namespace engine {

struct FrameLooks {
  Color noCamera{0, 0, 0, 1};  // the background when the scene has no main camera
  float barShade = 0;          // letterbox bars: the background times this

  Color highlight{0, 0, 0, 0};     // ring around a "Sellected" object
  float highlightShare = 0;        // its thickness, share of the object's shorter side
  float highlightMinPixels = 0;    // and never thinner than this many output pixels

  Color focus{0, 0, 0, 0};     // ring around the control the keyboard's focus rests on
  float focusShare = 0;         // its thickness, share of the control's shorter side
  float focusMinPixels = 0;     // and never thinner than this many output pixels

  Color switchOn{0, 0, 0, 0}, switchOff{0, 0, 0, 0}, knob{0, 0, 0, 0};
  float switchAspect = 1;       // track width over height
  float knobShadowAlpha = 0;    // the knob's shadow, black at this share of the knob's alpha

  Color dimTowards{0, 0, 0, 0};  // disabled controls fade towards this colour...
  float dimMix = 0, dimAlpha = 0;  // ...by this share, and keep this share of their alpha

  float outlineShare = 0;  // a sprite's outline width, share of its shorter side (at least a pixel)

  // A new scene comes up out of its own ground over this many seconds, easing out: drawn over the
  // frame, it delays nothing (the scene runs from its first frame). 0: it appears at once.
  float sceneFade = 0;
  // A button held down draws its picture darker by this factor and shrunk to this share of its size.
  float pressedShade = 1, pressedScale = 1;
};

}  // namespace engine
