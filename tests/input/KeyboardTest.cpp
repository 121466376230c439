#include <gtest/gtest.h>

#include "GameFixture.h"
#include "input/KeyScript.h"
#include "input/KeyboardManger.h"

namespace {

class KeyboardTest : public GameTest {
 protected:
  KeyboardManger* keyboard() { return engine().scene()->FindObjectOfType<KeyboardManger>(); }
  void Click(const std::string& letter) {
    engine::Vector2 p = driver->ButtonPoint("Key." + letter);
    engine().input().QueuePointerDown(p);
    engine().input().QueuePointerUp(p);  // spread over two frames by the input step
    // One frame for the down and one for the up. A click therefore uses 2/60 s, which the timing
    // test subtracts from its waits.
    driver->Frames(2);
  }
  int Count(const std::string& sound) { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
};

TEST_F(KeyboardTest, KeysGetTheirLettersInQwertyOrderWhateverTheTemplateShowed) {
  Open();
  auto& keys = keyboard()->_keyButtons;
  ASSERT_EQ(keys.size(), 27u);  // 26 letters and the backspace key
  EXPECT_EQ(keys[0]->letter(), "q");
  EXPECT_EQ(keys[0]->_childText->text, "q");
  EXPECT_EQ(keys[0]->_PopText->text, "q");
  EXPECT_EQ(keys[25]->letter(), "m");
  EXPECT_EQ(keys[26], keyboard()->backSpace);
}

TEST_F(KeyboardTest, ASecondPressWithinATenthIsIgnoredOtherKeysAreNot) {
  Open();
  Click("s");
  // Waits 0.05 - 0.033 = 0.017 s on top of the click's own two frames, so the two presses start
  // about 0.05 s apart.
  driver->Wait(0.05 - 2.0 / 60);
  Click("s");  // 0.05 s after the first: dropped, no sound
  EXPECT_EQ(Shown(0), "s..");
  EXPECT_EQ(Count("key"), 1);
  // Brings the third press to 0.15 s after the first, past the tenth in which a repeat is dropped.
  driver->Wait(0.15 - 0.05 - 2.0 / 60);
  Click("s");
  EXPECT_EQ(Shown(0), "ss.");
  Click("u");  // another key right away
  EXPECT_EQ(Shown(0), "ssu");
}

TEST_F(KeyboardTest, DisableExtraKeepsTheWordsLettersAndEnableAllUndoesIt) {
  Open();
  keyboard()->DisableExtra("letter");
  EXPECT_EQ(driver->Dump()["keysEnabled"], "elrt");
  EXPECT_TRUE(keyboard()->backSpace->_bttn->interactable);  // its empty text occurs in every word
  Click("q");
  EXPECT_EQ(Shown(0), "...");
  keyboard()->EnableAll();
  EXPECT_EQ(driver->Dump()["keysEnabled"], "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(KeyboardTest, WithSoundOffAKeyStillTypes) {
  Open();
  StoredPreferences::SetInt(pref::Sound, 0);
  // Drops the sounds recorded so far, so that the emptiness check below covers this click alone.
  sounds->played.clear();
  Click("s");
  EXPECT_EQ(Shown(0), "s..");
  EXPECT_TRUE(sounds->played.empty());
}

TEST_F(KeyboardTest, PhysicalKeysPressTheOnScreenKeys) {
  Open();
  engine().input().QueueKey({engine::Key::Letter, 's'});
  driver->Frames(1);
  engine().input().QueueKey({engine::Key::Letter, 'u'});
  driver->Frames(1);
  EXPECT_EQ(Shown(0), "su.");
  driver->Wait(0.2);
  engine().input().QueueKey({engine::Key::Backspace, 0});
  driver->Frames(1);
  EXPECT_EQ(Shown(0), "s..");
  engine().input().QueueKey({engine::Key::Down, 0});
  driver->Frames(1);
  EXPECT_EQ(Selected(), 1);
  engine().input().QueueKey({engine::Key::Up, 0});
  driver->Frames(1);
  EXPECT_EQ(Selected(), 0);
  keyboard()->DisableExtra("sun");
  engine().input().QueueKey({engine::Key::Letter, 'x'});  // switched off on screen: off here too
  driver->Frames(1);
  EXPECT_EQ(Shown(0), "s..");
}

// A fast double letter on a physical keyboard ("ss" in the first row's "sun" pack, "ll" in SHELL)
// has no touch bounce to filter: both land, even in one frame.
TEST_F(KeyboardTest, PhysicalKeysNeverDropAQuickRepeat) {
  Open();
  engine().input().QueueKey({engine::Key::Letter, 's'});
  driver->Frames(1);
  engine().input().QueueKey({engine::Key::Letter, 's'});
  engine().input().QueueKey({engine::Key::Letter, 'u'});
  driver->Frames(1);
  EXPECT_EQ(Shown(0), "ssu");
  EXPECT_EQ(Count("key"), 3);
}

// A wrong row drops letters while it plays out; the keyboard shows it resting, then wakes.
TEST_F(KeyboardTest, TheKeyboardRestsWhileAWrongRowPlaysOutAndWakesAfter) {
  Open();
  for (const char* letter : {"x", "x"}) {
    Click(letter);
    driver->Wait(0.15);
  }
  EXPECT_FALSE(keyboard()->IsResting());
  Click("x");  // the row is full and wrong
  EXPECT_TRUE(keyboard()->IsResting());
  driver->Wait(0.3);
  Click("s");
  EXPECT_TRUE(keyboard()->IsResting());
  EXPECT_EQ(Shown(0).find('s'), std::string::npos);  // dropped, as before
  driver->Wait(1.2);
  EXPECT_FALSE(keyboard()->IsResting());
  EXPECT_FLOAT_EQ(keyboard()->gameObject().localScale.x, 1.0f);  // its small rise is over
  Click("s");
  EXPECT_EQ(Shown(0), "s..");
}

}  // namespace
