// Turns SDL events into the engine's queued input: the left mouse button and the first finger on
// a touch screen both become the engine's one pointer (window coordinates converted to canvas
// units through the letterbox, y up); wheel notches go to QueueWheel (natural scrolling undone,
// so a notch away from the player always means up); the mouse events SDL makes up from touches
// are dropped so a tap never arrives twice; physical keys become KeyPresses (a-z as letters, held
// repeats dropped) and typed text goes to QueueText. It holds a reference to the engine's Input, which must outlive
// it. The window loop feeds it every event, on the main thread.
#pragma once
#include <SDL.h>

#include "engine/Input.h"
#include "engine/Letterbox.h"

namespace sdlfront {

class EventTranslator {
 public:
  explicit EventTranslator(engine::Input& input) : input_(input) {}

  // The output (pixels) and window (points) sizes; they differ on high-DPI screens.
  void SetGeometry(const engine::Letterbox& box, int windowWidth, int windowHeight);
  // Returns true when the event was player input for the engine.
  bool Feed(const SDL_Event& event);

 private:
  engine::Vector2 FromWindow(float x, float y) const;
  engine::Vector2 FromTouch(float x, float y) const;
  bool FeedKey(const SDL_KeyboardEvent& key);

  engine::Input& input_;
  engine::Letterbox box_{1, 1};
  float pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
  bool mouseHeld_ = false;
  bool fingerHeld_ = false;
  SDL_FingerID finger_ = 0;
  engine::Vector2 last_;
};

}  // namespace sdlfront
