/*
 * Checks that a key's label is filled from its tiny text at start and afterwards changes only
 * through RefreshLabel.
 */
#include "vkeyboard/VirtualKeyBoardBehaviour.h"

#include <gtest/gtest.h>

#include "KitFixture.h"

namespace {

using VirtualKeyBoardBehaviourTest = KitTest;

TEST_F(VirtualKeyBoardBehaviourTest, TheLabelShowsTinyFromStartAndOnlyFollowsItWhenRefreshed) {
  Open({"q", "ç"});
  EXPECT_EQ(Label(0), "q");
  EXPECT_EQ(Label(1), "ç");
  Key(0).SetTiny("Q");
  EXPECT_EQ(Label(0), "q");
  Key(0).RefreshLabel();
  EXPECT_EQ(Label(0), "Q");
}

}  // namespace
