#include "engine/Input.h"

namespace engine {

void Input::QueuePointerDown(Vector2 p) { queue_.push_back({Kind::Down, p}); }
void Input::QueuePointerMove(Vector2 p) { queue_.push_back({Kind::Move, p}); }
void Input::QueuePointerUp(Vector2 p) { queue_.push_back({Kind::Up, p}); }
void Input::QueueKey(KeyPress key) { pendingKeys_.push_back(key); }
void Input::QueueText(const std::string& text) { pendingText_ += text; }
void Input::QueueWheel(float notches) { pendingWheel_ += notches; }

void Input::BeginFrame() {
  Vector2 previous = position_;
  wentDown_ = wentUp_ = false;
  if (touchActive_ && phase_ == TouchPhase::Ended) touchActive_ = false;

  // Take the moves up to at most one press or one release per frame; what follows that waits for
  // the next frame, so that a later move cannot shift the point the press or release was made at.
  while (!queue_.empty()) {
    Event e = queue_.front();
    if (wentDown_ || wentUp_) break;
    if (e.kind == Kind::Move) { position_ = e.position; queue_.pop_front(); continue; }
    if (e.kind == Kind::Down) {
      queue_.pop_front();
      if (held_) continue;  // a second press without a release is dropped
      position_ = e.position;
      held_ = wentDown_ = true;
      previous = position_;
    } else {
      queue_.pop_front();
      if (!held_) continue;  // no release without a press
      position_ = e.position;
      held_ = false;
      wentUp_ = true;
    }
  }
  delta_ = position_ - previous;

  if (wentDown_) { touchActive_ = true; phase_ = TouchPhase::Began; }
  else if (wentUp_) phase_ = TouchPhase::Ended;
  else if (held_) phase_ = (delta_.x != 0 || delta_.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;

  keys_ = std::move(pendingKeys_);
  pendingKeys_.clear();
  text_ = std::move(pendingText_);
  pendingText_.clear();
  wheel_ = pendingWheel_;
  pendingWheel_ = 0;
}

Touch Input::GetTouch(int) const { return Touch{0, position_, delta_, phase_}; }

bool Input::GetKeyDown(Key key) const {
  for (auto& k : keys_)
    if (k.key == key) return true;
  return false;
}

}  // namespace engine
