// Per-frame input, normalised before the game sees it. Front ends and the headless driver queue
// raw events between frames; at the start of a frame's input step the engine turns them into this
// frame's state: one pointer position per frame, no release without a press (a press and a release
// queued for the same frame are spread over two frames), mouse and touch folded into one story
// (the held primary pointer is also touch 0), and wheel notches summed per frame. Positions are in
// layout units of the 1080 x 1920 canvas, origin at the bottom left, y up.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class Key { None, Backspace, Return, Space, Escape, Up, Down, Left, Right, Tab, CapsLock, Letter };

struct KeyPress {
  Key key = Key::None;
  char letter = 0;  // lower-case a-z for Key::Letter
};

class Input {
 public:
  // Queued by front ends.
  void QueuePointerDown(Vector2 position);
  void QueuePointerMove(Vector2 position);
  void QueuePointerUp(Vector2 position);
  void QueueKey(KeyPress key);
  void QueueText(const std::string& text);
  // Mouse-wheel notches, positive away from the player (the content above comes into view).
  void QueueWheel(float notches);

  // Read by the game, valid for the current frame.
  Vector2 mousePosition() const { return position_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && wentDown_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && wentUp_; }
  bool GetMouseButton(int button) const { return button == 0 && held_; }
  Vector2 pointerDelta() const { return delta_; }
  // The wheel notches of this frame, summed; the first scroll view under the pointer takes them.
  float wheelDelta() const { return wheel_; }
  void ConsumeWheel() { wheel_ = 0; }
  int touchCount() const { return touchActive_ ? 1 : 0; }
  Touch GetTouch(int index) const;
  const std::vector<KeyPress>& keysDown() const { return keys_; }
  bool GetKeyDown(Key key) const;
  // Some physical key went down this frame. Typed text counts too, so a key that has no Key
  // value (a digit, an accented letter) is not missed.
  bool anyKeyDown() const { return !keys_.empty() || !text_.empty(); }
  const std::string& inputString() const { return text_; }

  // Engine: turn the queue into this frame's state.
  void BeginFrame();

 private:
  enum class Kind { Down, Move, Up };
  struct Event { Kind kind; Vector2 position; };
  std::deque<Event> queue_;
  std::vector<KeyPress> pendingKeys_;
  std::string pendingText_;
  float pendingWheel_ = 0;

  Vector2 position_;
  Vector2 delta_;
  float wheel_ = 0;
  bool held_ = false, wentDown_ = false, wentUp_ = false, touchActive_ = false;
  TouchPhase phase_ = TouchPhase::Ended;
  std::vector<KeyPress> keys_;
  std::string text_;
};

}  // namespace engine
