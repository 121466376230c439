// Window input reaches the engine as the game expects it: one pointer in canvas units, no doubled
// taps from touch screens, keys as KeyPresses and typed text.
#include "frontend/sdl/EventTranslator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "TestSupport.h"

using engine::Key;
using engine::Vector2;

namespace {

// SDL keeps motion and button events in different union members, so the type decides which one is
// filled. A motion ignores the button argument, and which can mark an event SDL made up from a
// touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as shares of the window from 0 to 1 with y down, not as window units
// like the mouse.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.fingerId = id;
  return e;
}

SDL_Event KeyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// Each test feeds events and runs a frame before it reads the input, because presses and releases
// are reported per frame.
class EventTranslatorTest : public EngineTest {
 protected:
  // The base set-up has to come first: the translator is built on the input of the engine it
  // prepares.
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    // A 450 x 800 window drawn at twice the pixels, as on a high-DPI screen.
    translator = std::make_unique<sdlfront::EventTranslator>(engine().input());
    // The letterbox is in pixels while the last two numbers are the window units that mouse events
    // use. The canvas is 1080 wide, so one window unit is 1080 / 450 = 2.4 canvas units.
    translator->SetGeometry(engine::Letterbox(900, 1600), 450, 800);
  }
  engine::Input& input() { return engine().input(); }
  void ExpectPointer(Vector2 at) {
    EXPECT_NEAR(input().mousePosition().x, at.x, 0.01);
    EXPECT_NEAR(input().mousePosition().y, at.y, 0.01);
  }
  sdlfront::EventTranslator& events() { return *translator; }
  std::unique_ptr<sdlfront::EventTranslator> translator;
};

TEST_F(EventTranslatorTest, MouseBecomesThePointerInCanvasUnitsWithYUp) {
  EXPECT_TRUE(events().Feed(Mouse(SDL_MOUSEBUTTONDOWN, 45, 80)));
  Frames(1);
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  // 45 x 2.4 = 108 across, and 80 x 2.4 = 192 down from the top at 1920.
  ExpectPointer({108, 1920 - 192});
  EXPECT_TRUE(events().Feed(Mouse(SDL_MOUSEMOTION, 225, 400)));
  Frames(1);
  EXPECT_TRUE(input().GetMouseButton(0));
  ExpectPointer({540, 960});
  EXPECT_TRUE(events().Feed(Mouse(SDL_MOUSEBUTTONUP, 450, 800)));
  Frames(1);
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  ExpectPointer({1080, 0});
}

TEST_F(EventTranslatorTest, PointsInLetterboxBarsLieOutsideTheCanvas) {
  events().SetGeometry(engine::Letterbox(600, 800, 1920), 600, 800);  // a phone's canvas: 75 px bars left and right
  // The canvas is 450 wide here, so the bars take (600 - 450) / 2 = 75 on each side and x = 75 is
  // the canvas's left edge.
  events().Feed(Mouse(SDL_MOUSEBUTTONDOWN, 75, 0));
  Frames(1);
  ExpectPointer({0, 1920});
  events().Feed(Mouse(SDL_MOUSEMOTION, 10, 400));
  Frames(1);
  // The point is not clamped to the edge: (10 - 75) x 2.4 = -156, so a press in a bar cannot hit
  // something at the canvas border.
  EXPECT_LT(input().mousePosition().x, 0);
}

TEST_F(EventTranslatorTest, ATouchTapArrivesOnceThoughSdlAlsoReportsItAsAMouse) {
  EXPECT_TRUE(events().Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.25f)));
  // The made-up twin of the touch above, at the same place (0.5 x 450 = 225, 0.25 x 800 = 200).
  // Taking both would make two presses of one tap.
  EXPECT_FALSE(events().Feed(Mouse(SDL_MOUSEBUTTONDOWN, 225, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
  Frames(1);
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  ExpectPointer({540, 1440});
  // The twin is known by its SDL_TOUCH_MOUSEID alone; this one lies away from the finger and is
  // refused too.
  EXPECT_FALSE(events().Feed(Mouse(SDL_MOUSEMOTION, 300, 200, 0, SDL_TOUCH_MOUSEID)));
  EXPECT_TRUE(events().Feed(Finger(SDL_FINGERMOTION, 0.5f, 0.5f)));
  Frames(1);
  ExpectPointer({540, 960});
  EXPECT_TRUE(events().Feed(Finger(SDL_FINGERUP, 0.5f, 0.5f)));
  EXPECT_FALSE(events().Feed(Mouse(SDL_MOUSEBUTTONUP, 225, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
  Frames(1);
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  Frames(1);
  EXPECT_FALSE(input().GetMouseButtonDown(0));  // no second tap from the made-up mouse events
  EXPECT_FALSE(input().GetMouseButton(0));
}

TEST_F(EventTranslatorTest, OnlyTheFirstFingerAndTheLeftButtonPoint) {
  events().Feed(Finger(SDL_FINGERDOWN, 0.2f, 0.2f, 1));
  EXPECT_FALSE(events().Feed(Finger(SDL_FINGERDOWN, 0.8f, 0.8f, 2)));
  // Lifting the second finger must not end the press that the first one still holds.
  EXPECT_FALSE(events().Feed(Finger(SDL_FINGERUP, 0.8f, 0.8f, 2)));
  Frames(2);
  EXPECT_TRUE(input().GetMouseButton(0));
  // Still the first finger's place: 0.2 x 1080 = 216 and 1920 - 0.2 x 1920 = 1536.
  ExpectPointer({216, 1536});
  events().Feed(Finger(SDL_FINGERUP, 0.2f, 0.2f, 1));
  Frames(1);
  EXPECT_FALSE(input().GetMouseButton(0));

  EXPECT_FALSE(events().Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT)));
  Frames(1);
  EXPECT_FALSE(input().GetMouseButtonDown(0));
}

TEST_F(EventTranslatorTest, APressIsReleasedWhenTheWindowLosesFocus) {
  events().Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  Frames(1);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The real release may go to another window, so without this one the button would stay held in
  // the game.
  EXPECT_TRUE(events().Feed(focus));
  Frames(1);
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(events().Feed(focus));  // nothing held: nothing to release
}

TEST_F(EventTranslatorTest, KeysBecomeKeyPressesAndTypedTextGoesAlong) {
  struct Case {
    SDL_Event event;
    Key key;
    char letter;
  };
  // Letters arrive in lower case even with shift held, as the z row shows, and other keys carry 0
  // as their letter.
  const Case cases[] = {
      {KeyDown(SDLK_a), Key::Letter, 'a'},
      {KeyDown(SDLK_z, KMOD_LSHIFT), Key::Letter, 'z'},
      {KeyDown(SDLK_BACKSPACE), Key::Backspace, 0},
      {KeyDown(SDLK_RETURN), Key::Return, 0},
      {KeyDown(SDLK_KP_ENTER), Key::Return, 0},
      {KeyDown(SDLK_ESCAPE), Key::Escape, 0},
      {KeyDown(SDLK_UP), Key::Up, 0},
      {KeyDown(SDLK_DOWN), Key::Down, 0},
      {KeyDown(SDLK_LEFT), Key::Left, 0},
      {KeyDown(SDLK_RIGHT), Key::Right, 0},
      {KeyDown(SDLK_TAB), Key::Tab, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.event.key.keysym.sym));
    EXPECT_TRUE(events().Feed(c.event));
    Frames(1);
    // Exactly one, since the list holds the presses of this frame and the earlier rows' keys are
    // gone.
    ASSERT_EQ(input().keysDown().size(), 1u);
    EXPECT_EQ(input().keysDown()[0].key, c.key);
    EXPECT_EQ(input().keysDown()[0].letter, c.letter);
  }

  // Held-key repeats, shortcuts and keys the game has no use for are not passed on.
  EXPECT_FALSE(events().Feed(KeyDown(SDLK_b, KMOD_NONE, 1)));
  EXPECT_FALSE(events().Feed(KeyDown(SDLK_c, KMOD_LCTRL)));
  EXPECT_FALSE(events().Feed(KeyDown(SDLK_F5)));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "q");
  EXPECT_TRUE(events().Feed(text));
  Frames(1);
  // Typed text reaches inputString without becoming a key press, and the three refused keys above
  // left nothing behind.
  EXPECT_TRUE(input().keysDown().empty());
  EXPECT_EQ(input().inputString(), "q");
}

}  // namespace

TEST_F(EventTranslatorTest, WheelNotchesAddUpPerFrameAndNaturalScrollingIsUndone) {
  auto wheel = [](int y, Uint32 direction, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    e.wheel.which = which;
    return e;
  };
  EXPECT_TRUE(events().Feed(wheel(1, SDL_MOUSEWHEEL_NORMAL)));
  EXPECT_TRUE(events().Feed(wheel(2, SDL_MOUSEWHEEL_NORMAL)));
  // A flipped event reports the opposite sign, so the frame's total is 1 + 2 - 1 = 2.
  EXPECT_TRUE(events().Feed(wheel(1, SDL_MOUSEWHEEL_FLIPPED)));
  EXPECT_FALSE(events().Feed(wheel(0, SDL_MOUSEWHEEL_NORMAL)));  // a sideways-only scroll
  EXPECT_FALSE(events().Feed(wheel(3, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)));
  Frames(1);
  EXPECT_FLOAT_EQ(input().wheelDelta(), 2);
  Frames(1);
  // The sum belongs to one frame; if it were kept, a single notch would go on scrolling.
  EXPECT_FLOAT_EQ(input().wheelDelta(), 0);
}
