/*
 * Drives the whole kit scene in a running engine by tapping controls at their on-screen centres
 * and reading the results back from the labels. The tests share a route: Open loads the scene, Tap
 * sends a press through the input queue, and Text or Kit reads what came of it. Input takes effect
 * only while frames run, so a queued event needs a Frames call before its result is checked.
 */
#include "scenes/KitScene.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "vkeyboard/VirtualKeyBoard.h"
#include "vkeyboard/VirtualKeyBoardBehaviour.h"
#include "vkeyboard/VirtualKeyboadManager.h"

using engine::GameObject;

namespace {

class KitSceneTest : public EngineTest {
 protected:
  void Open() {
    // Scene 1 is a stand-alone menu that gives HomeButton a scene to load; the kit itself is scene
    // 3.
    engine().RegisterScene(1, [](engine::Scene& s) { s.CreateObject("menu"); });
    engine().RegisterScene(3, BuildKitScene);
    engine().LoadScene(3);
    Frames(3);
  }
  GameObject& Named(const std::string& name) {
    GameObject* obj = engine().scene()->Find(name);
    EXPECT_NE(obj, nullptr) << name;
    return *obj;
  }
  // A finger down and up at the centre of the named control, through the event system.
  void Tap(const std::string& name) {
    // The centre is worked out afresh for each tap, so a control that a layout has moved is still
    // hit. Down and up go into separate frames.
    engine::Vector2 at = Named(name).GetComponent<engine::RectTransform>()->worldRect().center();
    engine().input().QueuePointerDown(at);
    Frames(1);
    engine().input().QueuePointerUp(at);
    Frames(1);
  }
  void Taps(std::initializer_list<const char*> names) {
    for (const char* n : names) Tap(n);
  }
  std::string Text(const std::string& name) { return Named(name).GetComponentInChildren<engine::Text>()->text; }
  VirtualKeyBoard& Kit() { return *Named("KeyBoardKit").GetComponent<VirtualKeyBoard>(); }
};

TEST_F(KitSceneTest, TappingKeysWritesTheTextFieldAndBackspaceErasesIt) {
  Open();
  Taps({"Key.q", "Key.cedilla", "Key.space", "Key.a"});
  EXPECT_EQ(Text("TextField"), "qç a");
  // The two presses remove "a" and then the space. What stays is "qç", whose second letter takes
  // two bytes in UTF-8.
  Taps({"BackspaceButton", "BackspaceButton"});
  EXPECT_EQ(Text("TextField"), "qç");
  EXPECT_EQ(Text("Key.q"), "q");
}

TEST_F(KitSceneTest, TheLayoutFitsThePortraitCanvasWithWideKeysThatDoNotOverlap) {
  Open();
  std::vector<engine::Rect> rects;
  for (GameObject* key : Named("KeyBoardPanel").children()) {
    engine::Rect r = key->GetComponent<engine::RectTransform>()->worldRect();
    EXPECT_GE(r.width, 90) << key->name;
    EXPECT_GE(r.x, 0) << key->name;
    EXPECT_LE(r.x + r.width, engine::kCanvasWidth) << key->name;
    // Two rectangles overlap only if their ranges cross on both axes. The comparisons are strict,
    // so keys may share an edge. Checking each key against the earlier ones covers every pair
    // once.
    for (auto& other : rects)
      EXPECT_FALSE(r.x < other.x + other.width && other.x < r.x + r.width && r.y < other.y + other.height &&
                   other.y < r.y + r.height)
          << key->name;
    rects.push_back(r);
  }
  // The count also keeps the loop above from passing on an empty panel.
  EXPECT_EQ(rects.size(), 29u);
}

TEST_F(KitSceneTest, CapsLockSwitchesTheKeysAndASavedLayoutBringsThemBack) {
  Open();
  EXPECT_EQ(Text("LayoutStatus"), "No layouts saved");
  Tap("SaveLayoutButton");
  EXPECT_EQ(Text("LayoutStatus"), "1 of 1: Layout 1");
  Taps({"CapsLockButton", "Key.q"});
  EXPECT_EQ(Text("CapsLockButton"), "Caps on");
  EXPECT_EQ(Text("Key.q"), "Q");
  EXPECT_EQ(Text("TextField"), "Q");
  Tap("SaveLayoutButton");
  EXPECT_EQ(Text("LayoutStatus"), "2 of 2: Layout 2");

  // Next wraps round from 2 of 2 to 1 of 2. Applying Layout 1 restores the lower-case key but
  // leaves the typed "Q", so the next tap gives "Qq".
  Taps({"NextLayoutButton", "ApplyLayoutButton", "Key.q"});
  EXPECT_EQ(Text("LayoutStatus"), "1 of 2: Layout 1");
  EXPECT_EQ(Text("Key.q"), "q");
  EXPECT_EQ(Text("TextField"), "Qq");
}

TEST_F(KitSceneTest, LayoutChangesAreKeptAcrossARestart) {
  Open();
  Taps({"SaveLayoutButton", "CapsLockButton", "SaveLayoutButton", "SaveLayoutButton", "PreviousLayoutButton"});
  EXPECT_EQ(Text("LayoutStatus"), "2 of 3: Layout 2");
  // Deleting the second of three moves Layout 3 into its place, and the selection stays at
  // position 2.
  Tap("DeleteLayoutButton");
  EXPECT_EQ(Text("LayoutStatus"), "2 of 2: Layout 3");
  // From position 1 the copy overwrites position 2, so the count stays 2 while the name there
  // changes from Layout 3 to Layout 1.
  Taps({"PreviousLayoutButton", "CopyLayoutButton"});
  EXPECT_EQ(Text("LayoutStatus"), "2 of 2: Layout 1");
  // Held by value, so that it can be compared with what the relaunched engine loads.
  VirtualKeyBoard::Layouts before = *Kit().listKeyBoard();

  Relaunch();
  Open();
  EXPECT_EQ(*Kit().listKeyBoard(), before);
  EXPECT_EQ(Text("LayoutStatus"), "1 of 2: Layout 1");
  // Layout 3 was saved with caps on, so a lower-case "q" here shows that the copy replaced the
  // keys and not just the name.
  EXPECT_EQ(before[1].listStructKeyButton.front().tiny, "q");
}

TEST_F(KitSceneTest, HidingThePanelHandsTypingToThePhysicalKeyboard) {
  Open();
  // Measured while the panel is still shown, so that the tap below lands where the hidden key was.
  engine::Vector2 keyAt = Named("Key.q").GetComponent<engine::RectTransform>()->worldRect().center();
  Tap("ShowHideButton");
  EXPECT_FALSE(Named("KeyBoardPanel").activeSelf());
  engine().input().QueuePointerDown(keyAt);
  Frames(1);
  engine().input().QueuePointerUp(keyAt);
  Frames(1);
  engine().input().QueueKey({engine::Key::Letter, 'h'});
  engine().input().QueueText("h");
  Frames(1);
  EXPECT_EQ(Text("TextField"), "h");
  Tap("ShowHideButton");
  // With the panel back, the same key press must add nothing, so the field keeps its single "h".
  engine().input().QueueKey({engine::Key::Letter, 'h'});
  engine().input().QueueText("h");
  Frames(1);
  EXPECT_EQ(Text("TextField"), "h");
}

TEST_F(KitSceneTest, BackLoadsTheMenu) {
  Open();
  Tap("HomeButton");
  Frames(1);
  EXPECT_EQ(engine().scene()->index(), 1);
}

}  // namespace
