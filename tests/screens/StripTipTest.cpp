#include "screens/StripTip.h"

#include <gtest/gtest.h>

#include "screens/GameScreenFixture.h"

namespace {

using StripTipTest = GameScreenTest;

// The strip's gift (a bonus puzzle) is explained the first time a strip shows one, until the
// player's first touch or key, and never again.
TEST_F(StripTipTest, TheFirstStripWithAGiftSaysWhatItIsOnce) {
  Open(2);  // puzzles 1 to 5: no gift on the strip
  EXPECT_FALSE(Shown("StripTip"));
  Load(1);
  Open(6);  // puzzles 6 to 10: the gift on 8
  EXPECT_TRUE(Shown("PuzzleStrip/Bonus"));
  EXPECT_TRUE(Shown("StripTip"));
  EXPECT_NE(Text("StripTip/Text").find("gift"), std::string::npos);
  RunUntil(now() + 10);
  EXPECT_TRUE(Shown("StripTip"));  // no timer takes it away
  engine().input().QueueKey({engine::Key::Letter, 'a'});
  Frames(1);
  EXPECT_FALSE(Shown("StripTip"));
  Load(1);
  Open(7);
  EXPECT_TRUE(Shown("PuzzleStrip/Bonus"));
  EXPECT_FALSE(Shown("StripTip"));
}

}  // namespace
