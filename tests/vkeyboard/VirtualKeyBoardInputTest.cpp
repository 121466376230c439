/*
 * Checks the bridge from the physical keyboard to the manager, which types or erases only while
 * the on-screen panel is hidden. Press queues the keys and the text of one frame together, since
 * the bridge uses both: the keys tell that something was pressed, the text what to type.
 */
#include "vkeyboard/VirtualKeyBoardInput.h"

#include <gtest/gtest.h>

#include "KitFixture.h"

using engine::Key;
using engine::KeyPress;

namespace {

class VirtualKeyBoardInputTest : public KitTest {
 protected:
  void OpenWithBridge() {
    Open({"a"}, "", [](engine::Scene& s) { s.CreateObject("bridge").AddComponent<VirtualKeyBoardInput>(); });
    // The field starts as "xy", so that a backspace has something to erase and an ignored one can
    // be seen.
    manager->currentSelectText = field;
    field->text = "xy";
  }
  void Press(std::vector<KeyPress> presses, const std::string& text) {
    for (auto& k : presses) engine().input().QueueKey(k);
    engine().input().QueueText(text);
    Frames(1);
  }
};

TEST_F(VirtualKeyBoardInputTest, PhysicalKeysAreIgnoredWhileThePanelIsShown) {
  OpenWithBridge();
  Press({{Key::Letter, 'k'}}, "k");
  Press({{Key::Backspace}}, "");
  EXPECT_EQ(manager->currentInputString, "");
  EXPECT_EQ(field->text, "xy");
}

TEST_F(VirtualKeyBoardInputTest, WhileHiddenKeysTypeTheFramesTextAndBackspaceErases) {
  OpenWithBridge();
  int notified = 0;
  manager->eventWriteInputString.Add([&] { ++notified; });
  manager->keyBoardOnOff(false);

  Press({{Key::Letter, 'k'}}, "K");
  EXPECT_EQ(manager->currentInputString, "K");
  Press({}, "7");  // a digit has no Key value but was typed
  EXPECT_EQ(manager->currentInputString, "K7");
  Press({{Key::Up}}, "");
  EXPECT_EQ(manager->lastInputString, "") << "a key without text types the empty text";
  // The three are "K", "7" and the empty text of the Up key.
  EXPECT_EQ(notified, 3);
  Press({{Key::Backspace}, {Key::Letter, 'z'}}, "z");
  EXPECT_EQ(field->text, "x");
  EXPECT_EQ(manager->currentInputString, "K7") << "backspace wins over the other keys of its frame";
  Frames(3);
  EXPECT_EQ(notified, 3) << "frames without keys type nothing";
}

TEST_F(VirtualKeyBoardInputTest, WithoutAManagerTheBridgeDoesNothing) {
  engine().RegisterScene(0, [](engine::Scene& s) { s.CreateObject("bridge").AddComponent<VirtualKeyBoardInput>(); });
  engine().LoadScene(0);
  Frames(1);
  ASSERT_FALSE(VirtualKeyboadManager::instance);
  // There is no result to compare: the test passes if the frame runs without a manager.
  Press({{Key::Backspace}}, "a");
}

}  // namespace
