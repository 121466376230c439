/*
 * Feed sorts each SDL event by type and queues what the engine should see, with positions passed
 * through the geometry that SetGeometry stored. That geometry must be set before the first pointer
 * event and again after each resize, or positions land in the wrong place. The two held flags
 * allow one press at a time, from mouse or finger, so every queued press is followed by one
 * release before the next. The last position is kept for a release that comes without one.
 */
#include "frontend/sdl/EventTranslator.h"

namespace sdlfront {

using engine::Key;
using engine::KeyPress;

// A 900-pixel output for a 450-point window gives a ratio of 2, so mouse x 100 becomes pixel 200.
// A zero window size falls back to 1 instead of dividing by zero.
void EventTranslator::SetGeometry(const engine::Letterbox& box, int windowWidth, int windowHeight) {
  box_ = box;
  pixelsPerPointX_ = windowWidth > 0 ? static_cast<float>(box.outputWidth()) / windowWidth : 1;
  pixelsPerPointY_ = windowHeight > 0 ? static_cast<float>(box.outputHeight()) / windowHeight : 1;
}

engine::Vector2 EventTranslator::FromWindow(float x, float y) const {
  return box_.ToCanvas(x * pixelsPerPointX_, y * pixelsPerPointY_);
}

// SDL gives touches as fractions of the window, so they scale by the output size alone: 0.5 of 900
// pixels is 450.
engine::Vector2 EventTranslator::FromTouch(float x, float y) const {
  return box_.ToCanvas(x * box_.outputWidth(), y * box_.outputHeight());
}

// GameWindow::Handle restarts its input grace period on true, so ignored events must return false.
bool EventTranslator::Feed(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerHeld_) return false;
      last_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Drops a release whose press was ignored or already ended by focus loss.
      if (down == mouseHeld_) return false;
      mouseHeld_ = down;
      if (down) input_.QueuePointerDown(last_);
      else input_.QueuePointerUp(last_);
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || fingerHeld_) return false;
      last_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input_.QueuePointerMove(last_);
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return false;
      float notches = static_cast<float>(e.wheel.y);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      input_.QueueWheel(notches);
      return true;
    }
    case SDL_FINGERDOWN:
      if (fingerHeld_ || mouseHeld_) return false;  // one pointer: later fingers are ignored
      fingerHeld_ = true;
      finger_ = e.tfinger.fingerId;
      last_ = FromTouch(e.tfinger.x, e.tfinger.y);
      input_.QueuePointerDown(last_);
      return true;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (!fingerHeld_ || e.tfinger.fingerId != finger_) return false;
      last_ = FromTouch(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERUP) {
        fingerHeld_ = false;
        input_.QueuePointerUp(last_);
      } else {
        input_.QueuePointerMove(last_);
      }
      return true;
    case SDL_WINDOWEVENT:
      // A press that loses the window would otherwise never be released.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && (mouseHeld_ || fingerHeld_)) {
        // Cleared first, so the real release arriving later is not queued again.
        mouseHeld_ = fingerHeld_ = false;
        input_.QueuePointerUp(last_);
        return true;
      }
      return false;
    case SDL_KEYDOWN:
      return FeedKey(e.key);
    case SDL_TEXTINPUT:
      input_.QueueText(e.text.text);
      return true;
    default:
      return false;
  }
}

bool EventTranslator::FeedKey(const SDL_KeyboardEvent& k) {
  if (k.repeat) return false;
  SDL_Keycode code = k.keysym.sym;
  if (code >= SDLK_a && code <= SDLK_z) {
    // Shift is not in the mask: Shift+C still queues 'c'.
    if (k.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return false;  // shortcuts, not typing
    input_.QueueKey(KeyPress{Key::Letter, static_cast<char>('a' + (code - SDLK_a))});
    return true;
  }
  Key key = Key::None;
  switch (code) {
    case SDLK_BACKSPACE: key = Key::Backspace; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = Key::Return; break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: key = Key::Escape; break;
    case SDLK_UP: key = Key::Up; break;
    case SDLK_DOWN: key = Key::Down; break;
    case SDLK_LEFT: key = Key::Left; break;
    case SDLK_RIGHT: key = Key::Right; break;
    case SDLK_TAB: key = Key::Tab; break;
    case SDLK_SPACE: key = Key::Space; break;
    case SDLK_CAPSLOCK: key = Key::CapsLock; break;
    default: return false;
  }
  input_.QueueKey(KeyPress{key, 0});
  return true;
}

}  // namespace sdlfront
