// What the game tells a screen reader through the platform: the selected row's place, clue and
// letters, a wrong guess and a solved row, in the order they happen.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

class AnnouncementTest : public GameTest {};

TEST_F(AnnouncementTest, TheSelectedRowAWrongGuessAndASolvedRowAreSaid) {
  Open();
  ASSERT_FALSE(announcements->empty());
  EXPECT_EQ(announcements->back(), "Row 1 of 3. clue for sun. 3 letters: blank, blank, blank.");

  driver->TapTile(1, 0);
  driver->Wait(0.5);
  EXPECT_EQ(announcements->back(), "Row 2 of 3. clue for cat. 3 letters: blank, blank, blank.");
  driver->Type("cot");
  driver->Wait(0.1);
  EXPECT_EQ(announcements->back(), "Not right: c, o, t. Try again.");
  driver->Wait(2);

  announcements->clear();
  driver->FillRow(1);
  driver->Wait(2);
  ASSERT_GE(announcements->size(), 2u);
  EXPECT_EQ((*announcements)[0], "Row 2 solved: cat.");
  EXPECT_EQ((*announcements)[1].rfind("Row ", 0), 0u);  // the next row's clue follows
  EXPECT_NE((*announcements)[1].find("clue for"), std::string::npos);
}

}  // namespace
