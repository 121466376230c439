/*
 * Checks the manager that ties keys, panel and text field together. Typed text goes into its input
 * string and out to two lists of listeners; writeInputString also appends to the selected field,
 * while writeInputStringEvent leaves the field to the listeners. The tests also cover the instance
 * pointer, the panel switch, backspace, caps lock, and where the layouts come from at startup.
 */
#include "vkeyboard/VirtualKeyboadManager.h"

#include <gtest/gtest.h>

#include "KitFixture.h"

namespace {

using VirtualKeyboadManagerTest = KitTest;

TEST_F(VirtualKeyboadManagerTest, StartsShownAndTheSwitchesFollowThePanel) {
  Open();
  EXPECT_EQ(VirtualKeyboadManager::instance.get(), manager);
  EXPECT_EQ(manager->virtualKeyboard, keyboard);
  EXPECT_FALSE(manager->capsLock);
  EXPECT_TRUE(manager->usingVirtualKeyBoard);
  EXPECT_TRUE(panel->activeSelf());

  manager->keyBoardOnOff();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(manager->usingVirtualKeyBoard);
  manager->keyBoardOnOff(true);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(manager->usingVirtualKeyBoard);
  // Called on a shown panel, this switches it off just as keyBoardOnOff without an argument does.
  manager->chargeVirtualKeyBoard();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(manager->usingVirtualKeyBoard);
}

TEST_F(VirtualKeyboadManagerTest, TheInstanceIsTheLastCreatedAndEmptiesWithItsScene) {
  VirtualKeyboadManager* second = nullptr;
  Open({"a"}, "", [&](engine::Scene& s) {
    engine::GameObject& other = s.CreateObject("other");
    s.CreateObject("otherPanel", &other);
    second = &other.AddComponent<VirtualKeyboadManager>(
        [&](VirtualKeyboadManager& m) { m.keyBoard = other.GetChild(0); });
  });
  // Open has already made a manager for the fixture, and the one created after it takes its place
  // as the instance.
  EXPECT_EQ(VirtualKeyboadManager::instance.get(), second);
  engine().RegisterScene(1, [](engine::Scene&) {});
  engine().LoadScene(1);
  Frames(1);
  // The instance must not outlive the scene that owned the manager, so it reads as empty after the
  // change.
  EXPECT_FALSE(VirtualKeyboadManager::instance);
}

TEST_F(VirtualKeyboadManagerTest, TheSameKeyTwiceIsTypedTwiceAndNotifiesBothListsInOrderEachTime) {
  Open();
  std::vector<std::string> heard;
  manager->eventWriteInputString.Add([&] { heard.push_back("event:" + manager->lastInputString); });
  manager->eventWriteInputStringParameter.Add([&](const std::string& _parameter) { heard.push_back("param:" + _parameter); });
  manager->writeInputStringEvent("x");
  // Clears "x" from the input string, so that "bb" below counts only the two key presses. The
  // earlier notifications stay in heard.
  manager->clearInputString();
  EXPECT_EQ(manager->currentInputString, "");

  manager->writeInputStringEvent(*keys[1]);
  manager->writeInputStringEvent(*keys[1]);
  EXPECT_EQ(manager->currentInputString, "bb");
  EXPECT_EQ(manager->lastInputString, "b");
  // For each write the plain listener runs before the one with a parameter, and the plain one can
  // already read the new lastInputString.
  EXPECT_EQ(heard, (std::vector<std::string>{"event:x", "param:x", "event:b", "param:b", "event:b", "param:b"}));
  EXPECT_EQ(field->text, "") << "no text field is selected";
}

TEST_F(VirtualKeyboadManagerTest, WriteInputStringAlsoAppendsToTheSelectedFieldOnce) {
  Open();
  manager->writeInputString(*keys[0]);
  EXPECT_EQ(manager->currentInputString, "a");
  manager->currentSelectText = field;
  field->text = ">";
  manager->writeInputString(*keys[2]);
  manager->writeInputStringEvent(*keys[2]);
  // The first "a" was typed with no field selected and reached only the input string. Of the two
  // "c" writes only the first touches the field, which gives ">c" against "acc".
  EXPECT_EQ(field->text, ">c");
  EXPECT_EQ(manager->currentInputString, "acc");
}

TEST_F(VirtualKeyboadManagerTest, BackspaceDropsTheLastCharacterOfTheFieldWithItsDiagnosticLines) {
  Open();
  struct Case {
    std::string before, after;
    std::vector<std::string> lines;
  };
  // The log holds the length, then for each character that is kept its index and "0..", the index
  // again, and the character. Lengths count characters and not bytes: "pão" logs 3 although it
  // takes four bytes in UTF-8. An empty field logs 0 and stays empty.
  const Case cases[] = {
      {"abc", "ab", {"3", "0", "0..a", "1", "1..b"}},
      {"a", "", {"1"}},
      {"", "", {"0"}},
      {"pão", "pã", {"3", "0", "0..p", "1", "1..ã"}},
      {"çé", "ç", {"2", "0", "0..ç"}},
  };
  manager->currentSelectText = field;
  manager->writeInputStringEvent("typed");
  for (const Case& c : cases) {
    field->text = c.before;
    logs.clear();
    manager->backspace();
    EXPECT_EQ(field->text, c.after) << c.before;
    EXPECT_EQ(logs, c.lines) << c.before;
  }
  // Backspace edits the field alone; the input string keeps everything that was typed.
  EXPECT_EQ(manager->currentInputString, "typed");

  manager->currentSelectText = nullptr;
  logs.clear();
  manager->backspace();
  EXPECT_TRUE(logs.empty());
}

TEST_F(VirtualKeyboadManagerTest, CapsLockTwiceNotifiesTrueThenFalseAndChangesNothingTyped) {
  Open();
  std::vector<bool> heard;
  manager->chargeCapsLock.Add([&](bool _parameter) { heard.push_back(_parameter); });
  manager->CapsLock();
  EXPECT_TRUE(manager->capsLock);
  manager->writeInputStringEvent(*keys[0]);
  EXPECT_EQ(manager->lastInputString, "a");
  // A key gives the same text for either value of the flag, so caps lock by itself changes nothing
  // that is typed; listeners have to act on the notification.
  EXPECT_EQ(Key(0).getStringInput(true), Key(0).getStringInput(false));
  manager->CapsLock();
  EXPECT_FALSE(manager->capsLock);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(VirtualKeyboadManagerTest, StartupLayoutsComeFromTheSavedFileOrElseTheResource) {
  StructKeyBoard shipped{"shipped", {1, 2}, {3, 4}, {{true, {5, 6}, {7, 8}, "A", "a"}}};
  engine().resources().Register("kit-layouts", KeyBoardsToText({shipped}));
  Open({"a"}, "kit-layouts");
  ASSERT_TRUE(keyboard->listKeyBoard().has_value());
  EXPECT_EQ(*keyboard->listKeyBoard(), VirtualKeyBoard::Layouts{shipped});

  keyboard->SetNameVirtualKeyBoard("mine");
  keyboard->saveVirtualKeyBoard();
  keyboard->SaveKeyBoard();
  VirtualKeyBoard::Layouts mine = *keyboard->listKeyBoard();
  Relaunch();
  // Registered again after the relaunch, so that both sources are on offer and the saved file has
  // to win over the resource.
  engine().resources().Register("kit-layouts", KeyBoardsToText({shipped}));
  Open({"a"}, "kit-layouts");
  EXPECT_EQ(*keyboard->listKeyBoard(), mine);
}

TEST_F(VirtualKeyboadManagerTest, AMissingOrUnreadableResourceLeavesNoListAndALogLine) {
  // This is valid JSON, but the list is a number, so it fails on its shape and not on its syntax.
  engine().resources().Register("broken", "{\"listKeyBoard\":7}");
  for (const char* name : {"no-such-resource", "broken"}) {
    logs.clear();
    Open({"a"}, name);
    // The list stays absent here, whereas loadKeyBoards on a missing or damaged file leaves an
    // empty one.
    EXPECT_FALSE(keyboard->listKeyBoard().has_value()) << name;
    EXPECT_TRUE(Logged(std::string("Keyboard layout resource missing or unreadable: ") + name));
  }
}

}  // namespace
