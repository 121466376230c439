/*
 * Checks how VirtualKeyBoard captures the keyboard on screen as a named layout, applies a layout
 * back to the panel and its keys, and edits and stores its list of layouts. Two kinds of saving
 * must be kept apart: saveVirtualKeyBoard appends a capture to the list in memory, while
 * SaveKeyBoard writes that list to the file. In the same way loadKeyBoards reads the file when
 * called without a name and applies a layout when given one. An absent list differs from an empty
 * one, and layouts are addressed by index, which getKeyboard finds from a name.
 */
#include "vkeyboard/VirtualKeyBoard.h"

#include <gtest/gtest.h>

#include <fstream>

#include "KitFixture.h"

using engine::Vector2;

namespace {

using VirtualKeyBoardTest = KitTest;

TEST_F(VirtualKeyBoardTest, SavingTwiceGivesTwoEqualLayoutsOfTheKeyboardAsItStands) {
  Open();
  keys[1]->SetActive(false);
  Rect(keys[2]).anchoredPosition = {7, 8};
  keyboard->SetNameVirtualKeyBoard("abc");
  keyboard->saveVirtualKeyBoard();
  keyboard->saveVirtualKeyBoard();

  ASSERT_EQ(LayoutCount(), 2u);
  EXPECT_EQ(Layout(0), Layout(1));
  const StructKeyBoard& layout = Layout(0);
  EXPECT_EQ(layout.namePainel, "abc");
  EXPECT_EQ(layout.anchored, (Vector2{10, 20}));
  EXPECT_EQ(layout.sizedelta, (Vector2{500, 200}));
  ASSERT_EQ(layout.listStructKeyButton.size(), 3u);
  EXPECT_EQ(layout.listStructKeyButton[0], (StrucKeyButton{true, {0, 0}, {90, 90}, "", "a"}));
  // A key that is switched off still gets its record, at its own position, because records are
  // matched to keys by order.
  EXPECT_EQ(layout.listStructKeyButton[1], (StrucKeyButton{false, {100, 0}, {90, 90}, "", "b"}));
  EXPECT_EQ(layout.listStructKeyButton[2].anchored, (Vector2{7, 8}));

  // Both layouts are named "abc" and the first index wins. The whole name must match, case
  // included; -1 means no match.
  EXPECT_EQ(keyboard->getKeyboard("abc"), 0);
  EXPECT_EQ(keyboard->getKeyboard("ABC"), -1);
  EXPECT_EQ(keyboard->getKeyboard("ab"), -1);
}

// Hiding the panel leaves the keys' own flags alone. If visibility were recorded instead, applying
// this capture later would switch the keys off one by one.
TEST_F(VirtualKeyBoardTest, ACaptureRecordsEachKeysOwnFlagNotItsVisibilityThroughTheHiddenPanel) {
  Open();
  manager->keyBoardOnOff(false);
  keyboard->saveVirtualKeyBoard();
  for (auto& key : Layout(0).listStructKeyButton) EXPECT_TRUE(key.active);
}

TEST_F(VirtualKeyBoardTest, UpdateWithoutAListOnlyLogsAndUpdateRecapturesTheLayout) {
  Open();
  keyboard->updateVirtualKeyBoard(0);
  EXPECT_TRUE(Logged("Não existe uma lista"));
  EXPECT_FALSE(keyboard->listKeyBoard().has_value());

  keyboard->SetNameVirtualKeyBoard("first");
  keyboard->saveVirtualKeyBoard();
  keyboard->SetNameVirtualKeyBoard("second");
  Key(0).SetTiny("z");
  keys[2]->SetActive(false);
  // Overwrites entry 0 in place with the present name, texts and flags, so the count stays at 1.
  keyboard->updateVirtualKeyBoard(0);
  ASSERT_EQ(LayoutCount(), 1u);
  EXPECT_EQ(Layout(0).namePainel, "second");
  ASSERT_EQ(Layout(0).listStructKeyButton.size(), 3u);
  EXPECT_EQ(Layout(0).listStructKeyButton[0].tiny, "z");
  EXPECT_FALSE(Layout(0).listStructKeyButton[2].active);
}

TEST_F(VirtualKeyBoardTest, ApplyingMovesTheKeysAndHidesAnInactiveOneLeavingItsRecordUnused) {
  Open();
  StructKeyBoard layout{"moved", {1, 2}, {300, 50}, {}};
  layout.listStructKeyButton = {{true, {11, 12}, {40, 41}, "A", "x"},
                                {false, {21, 22}, {50, 51}, "B", "y"},
                                {true, {31, 32}, {60, 61}, "C", "w"}};
  keyboard->SetListKeyBoard(VirtualKeyBoard::Layouts{layout});

  EXPECT_TRUE(keyboard->useVirtualKeyBoard(0));
  EXPECT_EQ(keyboard->nameVirtualKeyBoard(), "moved");
  EXPECT_EQ(Rect(panel).anchoredPosition, (Vector2{1, 2}));
  EXPECT_EQ(Rect(panel).sizeDelta, (Vector2{300, 50}));
  EXPECT_EQ(Rect(keys[0]).anchoredPosition, (Vector2{11, 12}));
  EXPECT_EQ(Rect(keys[2]).sizeDelta, (Vector2{60, 61}));
  EXPECT_EQ(Key(0).tiny(), "x");
  // The hidden key keeps its place, size and text.
  EXPECT_FALSE(keys[1]->activeSelf());
  EXPECT_EQ(Rect(keys[1]).anchoredPosition, (Vector2{100, 0}));
  EXPECT_EQ(Rect(keys[1]).sizeDelta, (Vector2{90, 90}));
  EXPECT_EQ(Key(1).tiny(), "b");
  // Labels are set once, when the keys start.
  EXPECT_EQ(Label(0), "a");

  // Shown again by a layout that has it active, it takes that layout's place.
  layout.listStructKeyButton[1].active = true;
  // The list holds a copy of the layout, so the edit above has no effect until the list is set
  // again.
  keyboard->SetListKeyBoard(VirtualKeyBoard::Layouts{layout});
  EXPECT_TRUE(keyboard->useVirtualKeyBoard(0));
  EXPECT_TRUE(keys[1]->activeSelf());
  EXPECT_EQ(Rect(keys[1]).anchoredPosition, (Vector2{21, 22}));
}

TEST_F(VirtualKeyBoardTest, ApplyingRefusesIndicesOutsideTheListAndAHiddenPanel) {
  Open();
  keyboard->SetNameVirtualKeyBoard("kept");
  EXPECT_FALSE(keyboard->useVirtualKeyBoard(0)) << "no list yet";
  StructKeyBoard elsewhere{"elsewhere", {99, 99}, {1, 1}, {}};
  keyboard->SetListKeyBoard(VirtualKeyBoard::Layouts{elsewhere, elsewhere});
  EXPECT_FALSE(keyboard->useVirtualKeyBoard(-1));
  EXPECT_FALSE(keyboard->useVirtualKeyBoard(2)) << "the count itself";
  // Index 0 names a layout, so this refusal comes from the hidden panel alone. A refused call
  // leaves the name and the panel's place as they were.
  manager->keyBoardOnOff(false);
  EXPECT_FALSE(keyboard->useVirtualKeyBoard(0)) << "panel switched off";
  EXPECT_EQ(keyboard->nameVirtualKeyBoard(), "kept");
  EXPECT_EQ(Rect(panel).anchoredPosition, (Vector2{10, 20}));
}

TEST_F(VirtualKeyBoardTest, CopyTakesTheSourceButTheKeysShownOnScreenAndNeverCopiesOntoItself) {
  Open();
  keyboard->SetNameVirtualKeyBoard("zero");
  keyboard->saveVirtualKeyBoard();
  StructKeyBoard source{"one", {5, 6}, {7, 8}, {}};
  source.listStructKeyButton = {{false, {1, 1}, {2, 2}, "A", "x"}, {false, {3, 3}, {4, 4}, "B", "y"},
                                {true, {5, 5}, {6, 6}, "C", "z"}};
  VirtualKeyBoard::Layouts list{Layout(0), source, Layout(0)};
  keyboard->SetListKeyBoard(list);

  keyboard->copyToUseVirtualKeyBoard(2, 2);
  EXPECT_EQ(*keyboard->listKeyBoard(), list);

  keys[2]->SetActive(false);
  // The first argument is the entry written, the second the one read. The keys on screen are on,
  // on, off while the source records off, off, on, so a flag taken from the source would show in
  // the comparison.
  keyboard->copyToUseVirtualKeyBoard(0, 1);
  StructKeyBoard expected = source;
  expected.listStructKeyButton[0].active = true;
  expected.listStructKeyButton[1].active = true;
  expected.listStructKeyButton[2].active = false;
  EXPECT_EQ(Layout(0), expected);
  EXPECT_EQ(Layout(1), source);
}

TEST_F(VirtualKeyBoardTest, LoadingByNameAppliesTheFirstLayoutOfThatNameAndAnUnknownNameNothing) {
  Open();
  keyboard->loadKeyBoards("anything");
  ASSERT_TRUE(keyboard->listKeyBoard().has_value()) << "an absent list becomes an empty one";
  EXPECT_EQ(LayoutCount(), 0u);

  // Two layouts share the name; a panel at y 300 and not 900 shows that the first was applied.
  keyboard->SetListKeyBoard(VirtualKeyBoard::Layouts{{"up", {0, 300}, {500, 200}, {}}, {"up", {0, 900}, {1, 1}, {}}});
  keyboard->SetNameVirtualKeyBoard("current");
  keyboard->loadKeyBoards("Up");
  EXPECT_EQ(keyboard->nameVirtualKeyBoard(), "current");
  EXPECT_EQ(Rect(panel).anchoredPosition, (Vector2{10, 20}));
  keyboard->loadKeyBoards("up");
  EXPECT_EQ(keyboard->nameVirtualKeyBoard(), "up");
  EXPECT_EQ(Rect(panel).anchoredPosition, (Vector2{0, 300}));
}

TEST_F(VirtualKeyBoardTest, DeleteMovesLaterLayoutsUpAndIndicesThatNameNoLayoutAreIgnored) {
  Open();
  keyboard->copyToUseVirtualKeyBoard(0, 1);
  keyboard->deleteKeyBoard(0);
  EXPECT_FALSE(keyboard->listKeyBoard().has_value());

  VirtualKeyBoard::Layouts list{{"a", {}, {}, {}}, {"b", {}, {}, {}}, {"c", {}, {}, {}}};
  keyboard->SetListKeyBoard(list);
  // 3 is the count, one past the last index. The copies below test each argument in turn: 5 as the
  // target, then -1 as the source.
  keyboard->updateVirtualKeyBoard(3);
  keyboard->updateVirtualKeyBoard(-1);
  keyboard->copyToUseVirtualKeyBoard(5, 0);
  keyboard->copyToUseVirtualKeyBoard(0, -1);
  keyboard->deleteKeyBoard(3);
  keyboard->deleteKeyBoard(-1);
  EXPECT_EQ(*keyboard->listKeyBoard(), list);

  // Removing "b" moves "c" from index 2 to 1, so an index kept from before a delete may name
  // another layout and has to be looked up again.
  keyboard->deleteKeyBoard(1);
  ASSERT_EQ(LayoutCount(), 2u);
  EXPECT_EQ(Layout(0).namePainel, "a");
  EXPECT_EQ(Layout(1).namePainel, "c");
  EXPECT_EQ(keyboard->getKeyboard("c"), 1);
}

// Layouts that cover more keys than the panel holds apply and copy as far as the panel goes.
TEST_F(VirtualKeyBoardTest, LayoutsLongerThanThePanelStopAtItsLastKey) {
  // One key faces two records: the second is passed over when applying and dropped when copying,
  // which leaves entry 1 with a single record.
  Open({"a"});
  StructKeyBoard longer{"long", {}, {}, {{true, {1, 1}, {1, 1}, "", "x"}, {true, {2, 2}, {2, 2}, "", "y"}}};
  keyboard->SetListKeyBoard(VirtualKeyBoard::Layouts{longer, {}});
  EXPECT_TRUE(keyboard->useVirtualKeyBoard(0));
  EXPECT_EQ(Key(0).tiny(), "x");
  keyboard->copyToUseVirtualKeyBoard(1, 0);
  EXPECT_EQ(Layout(1).listStructKeyButton.size(), 1u);
}

TEST_F(VirtualKeyBoardTest, SavedLayoutsSurviveARestartAndReadBackEqual) {
  Open();
  keys[0]->SetActive(false);
  Key(1).SetTiny("ç");
  keyboard->SetNameVirtualKeyBoard("mine");
  keyboard->saveVirtualKeyBoard();
  // Both numbers are exact in binary, so equality after the trip through text does not depend on
  // rounding.
  Rect(panel).anchoredPosition = {0.25f, -3.5f};
  keyboard->saveVirtualKeyBoard();
  keyboard->SaveKeyBoard();
  // Copied before the restart, because keyboard points into the scene that is about to be
  // replaced.
  VirtualKeyBoard::Layouts saved = *keyboard->listKeyBoard();

  Relaunch();
  Open();
  ASSERT_TRUE(keyboard->listKeyBoard().has_value()) << "the manager starts with the saved layouts";
  EXPECT_EQ(*keyboard->listKeyBoard(), saved);
  // Clears the list so that what follows must come from the file and not from memory.
  keyboard->SetListKeyBoard(std::nullopt);
  keyboard->loadKeyBoards();
  EXPECT_EQ(*keyboard->listKeyBoard(), saved);
  EXPECT_TRUE(keyboard->useVirtualKeyBoard(keyboard->getKeyboard("mine")));
  EXPECT_FALSE(keys[0]->activeSelf());
}

TEST_F(VirtualKeyBoardTest, TheFileIsCompactJsonWithFieldsInDeclarationOrder) {
  Open({"q"});
  keyboard->SetNameVirtualKeyBoard("n");
  keyboard->saveVirtualKeyBoard();
  keyboard->SaveKeyBoard();
  EXPECT_EQ(keyboard->path(), dataDir + "/virtualKeyBoards.json");
  // The whole text is compared, which fixes the key names, their order, the lack of spaces and the
  // form of the floats: 10.0, not 10.
  EXPECT_EQ(*engine().storage().ReadAll(keyboard->path()),
            R"({"listKeyBoard":[{"namePainel":"n","anchored":{"x":10.0,"y":20.0},"sizedelta":{"x":500.0,"y":200.0},)"
            R"("listStructKeyButton":[{"active":true,"anchored":{"x":0.0,"y":0.0},"sizedelta":{"x":90.0,"y":90.0},)"
            R"("capital":"","tiny":"q"}]}]})");
}

TEST_F(VirtualKeyBoardTest, AMissingFileGivesAnEmptyListAndALogLine) {
  Open();
  // Fills the list in memory without writing a file, so the count of 0 below shows that loading
  // replaces the list even with nothing to read.
  keyboard->saveVirtualKeyBoard();
  keyboard->loadKeyBoards();
  ASSERT_TRUE(keyboard->listKeyBoard().has_value());
  EXPECT_EQ(LayoutCount(), 0u);
  EXPECT_TRUE(Logged("No keyboard layouts saved at " + keyboard->path()));
}

TEST_F(VirtualKeyBoardTest, ADamagedFileGivesAnEmptyListALogLineAndIsKeptAside) {
  Open();
  // The texts fail at different depths: cut short, not JSON, an array at the top, an object in
  // place of the list, a position without y, and a flag given as the number 1.
  const char* damaged[] = {
      R"({"listKeyBoard":[{"namePainel":"n","anch)",
      "not json at all",
      R"([])",
      R"({"listKeyBoard":{}})",
      R"({"listKeyBoard":[{"namePainel":"n","anchored":{"x":1},"sizedelta":{"x":1,"y":1},"listStructKeyButton":[]}]})",
      (R"({"listKeyBoard":[{"namePainel":"n","anchored":{"x":1,"y":1},"sizedelta":{"x":1,"y":1},)"
       R"("listStructKeyButton":[{"active":1,"anchored":{"x":0,"y":0},"sizedelta":{"x":0,"y":0},"capital":"","tiny":"a"}]}]})"),
  };
  for (const char* text : damaged) {
    // Removes the previous round's copy, so the last check sees the file set aside in this round.
    std::filesystem::remove(keyboard->path() + ".damaged");
    std::ofstream(keyboard->path()) << text;
    logs.clear();
    // Gives the load a list to empty. The single log line expected below also means that capturing
    // logs nothing.
    keyboard->saveVirtualKeyBoard();
    keyboard->loadKeyBoards();
    EXPECT_EQ(LayoutCount(), 0u) << text;
    EXPECT_EQ(logs.size(), 1u) << text;
    // The damaged file is moved, not copied, so a later SaveKeyBoard to the same path cannot
    // overwrite its text.
    EXPECT_FALSE(engine().storage().Exists(keyboard->path())) << text;
    EXPECT_EQ(*engine().storage().ReadAll(keyboard->path() + ".damaged"), text);
  }
}

}  // namespace
