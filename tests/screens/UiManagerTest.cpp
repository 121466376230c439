#include "screens/UiManager.h"

#include <gtest/gtest.h>

#include "scenes/BoardLooks.h"
#include "screens/GameScreenFixture.h"

namespace {

using UiManagerTest = GameScreenTest;

TEST_F(UiManagerTest, StartShowsTheTitleAndWritesThePrices) {
  // The largest int is what a damaged preferences file can hold: it must not wrap round.
  for (auto [index, title] : std::vector<std::pair<int, std::string>>{
           {2147483647, "PUZZLE 2147483648"}, {0, "PUZZLE 1"}, {9, "PUZZLE 10"}}) {
    // A wrong price is planted so that the 3 expected below proves that opening overwrites what
    // was stored.
    StoredPreferences::SetInt(pref::UnlockRandomLetters, 9);
    Open(index);
    EXPECT_EQ(Text("Title"), title);
    EXPECT_EQ(screen.ui->activePanel, screen.inGamePanel);
    EXPECT_FALSE(Shown("GameOverPanel"));
    EXPECT_EQ(Text("Coins"), "5");
    EXPECT_EQ(StoredPreferences::GetInt(pref::UnlockLetter), 1);
    EXPECT_EQ(StoredPreferences::GetInt(pref::UnlockRandomLetters), 3);
    EXPECT_EQ(StoredPreferences::GetInt(pref::ShowKeyboard), 2);
    EXPECT_EQ(StoredPreferences::GetInt(pref::UnlockWord), 4);
  }
  // StartGame's reports, for the second opening (puzzle index 9, tutorial not done).
  ASSERT_GE(analytics->reports.size(), 2u);
  // Reports carry the zero-based index, 9, where the title shows 10.
  EXPECT_EQ(analytics->reports.back().level, "9");
}

TEST_F(UiManagerTest, TheStripShowsTheCurrentPuzzleNumber) {
  Open(6);  // puzzle 7: the block 6..10
  EXPECT_EQ(Text("Strip.1/Number"), "6");
  EXPECT_EQ(Text("Strip.5/Number"), "10");
  RunUntil(now() + 0.1);
  // Index 6 has place 6 % 5 + 1 = 2 in its block of five, so Strip.2 is the enlarged entry.
  EXPECT_FLOAT_EQ(Object("Strip.2").localScale.x, 1.2f);
}

TEST_F(UiManagerTest, TheStripMarksSolvedPuzzlesOnly) {
  progress[0] = Claimed(1);
  progress[2] = Claimed(1);
  Open(3);  // puzzle 4: the block 1..5
  EXPECT_TRUE(Shown("Strip.1/Solved"));
  EXPECT_FALSE(Shown("Strip.2/Solved"));  // passed but not solved
  EXPECT_TRUE(Shown("Strip.3/Solved"));
  EXPECT_FALSE(Shown("Strip.4/Solved"));
  EXPECT_EQ(Object("Strip.1").GetComponent<engine::Image>()->sprite, &looks::kStripSolved);
  EXPECT_EQ(Object("Strip.2").GetComponent<engine::Image>()->sprite, &looks::kStripEntry);
}

TEST_F(UiManagerTest, TheVerticalWordAppearsOneTileEveryFifthOfASecond) {
  progress[0] = Claimed(1);  // the claimed path starts the tiles at once
  Open(0);
  double t0 = now();
  screen.ui->OnGameOver(1);
  for (int i = 0; i < 5; ++i) {
    // Tile i is due at 0.2 * i seconds, so the first is there on the call itself and at 0.4 s
    // there are three.
    RunUntil(t0 + 0.2 * i);
    ASSERT_EQ(TileCount(), static_cast<size_t>(i + 1)) << "at " << 0.2 * i << " s";
    engine::GameObject* tile = Object("VerticalWord").children().back();
    // The newest tile is caught at its starting size of 3; by 2 s each tile has shrunk to 1.
    EXPECT_FLOAT_EQ(tile->localScale.x, 3.0f);
    EXPECT_EQ(tile->GetComponentInChildren<engine::Text>()->text, std::string(1, "sable"[i]));
  }
  RunUntil(t0 + 2);
  EXPECT_EQ(TileCount(), 5u);
  for (auto* tile : Object("VerticalWord").children()) EXPECT_FLOAT_EQ(tile->localScale.x, 1.0f);
}

TEST_F(UiManagerTest, ShowLockedStaysUpUntilOneSecondAfterTheLastCall) {
  Open(0);
  double t0 = now();
  screen.ui->ShowLocked("first");
  RunUntil(t0 + 0.5);
  screen.ui->ShowLocked("second");
  // The first call alone would have hidden the message at 1.0 s, so seeing it at 1.2 s shows that
  // the second call restarted the wait, which now ends at 0.5 + 1 = 1.5 s.
  RunUntil(t0 + 1.2);
  EXPECT_TRUE(Shown("LockedMessage"));
  EXPECT_EQ(Text("LockedText"), "second");
  RunUntil(t0 + 1.5 - 1.0 / 60);
  EXPECT_TRUE(Shown("LockedMessage"));
  RunUntil(t0 + 1.5);
  EXPECT_FALSE(Shown("LockedMessage"));
}

TEST_F(UiManagerTest, ContinueAdvancesThePuzzleWhileHomeKeepsItAndReportsProgress) {
  progress[4].wordData = {WordData("sun", {0}, 0.5f)};
  Open(4);
  screen.ui->Continue();
  EXPECT_EQ(engine().pendingScene(), 1);
  EXPECT_EQ(gm->PuzzleIndex(), 5);

  // Opened again because Continue has moved the puzzle on and left a scene pending.
  Open(4);
  screen.ui->Home();
  EXPECT_EQ(engine().pendingScene(), 1);
  EXPECT_EQ(gm->PuzzleIndex(), 4);
  EXPECT_EQ(analytics->reports.back().kind, "finish");
  EXPECT_FLOAT_EQ(analytics->reports.back().score, 0.5f);
}

// The screen's named fields that belong to a helper are that helper's: a copy instead of a view
// would leave the helper without what the scene configured under the name.
TEST(UiManagerViewsTest, NamedFieldsAreTheHelpersOwn) {
  UiManager ui;
  EXPECT_EQ(&ui._coinDisplay, &ui.counter.label);
  EXPECT_EQ(&ui.giftProgressBar, &ui.bar.fill);
  EXPECT_EQ(&ui._progresPercent, &ui.bar.percent);
  EXPECT_EQ(&ui._chest, &ui.gift.chest);
  EXPECT_EQ(&ui.giftPanel, &ui.gift.gift);
  // The four buttons with names of their own; a later row has only its slot.
  struct View {
    PoweUpDisplay** named;
    PowerUp id;
  };
  for (View v : {View{&ui._unlockLetter, PowerUp::UnlockLetter}, View{&ui._unlockRandomLetters, PowerUp::UnlockRandomLetters},
                 View{&ui._showKeyboard, PowerUp::ShowKeyboard}, View{&ui._unlockWord, PowerUp::UnlockWord}})
    EXPECT_EQ(v.named, &ui.powerUpButtons.buttons[Slot(v.id)]) << Slot(v.id);
}

TEST_F(EngineTest, GiftProgressIsClampedOnEveryWrite) {
  // No scene is loaded around this object, so reading and writing the progress must work from the
  // preferences alone.
  UiManager ui;
  EXPECT_EQ(ui.GiftProgress(), 0.0f);
  ui.SetGiftProgress(1.4f);
  EXPECT_EQ(StoredPreferences::GetFloat(pref::GiftProgress), 1.0f);
  ui.SetGiftProgress(-0.3f);
  EXPECT_EQ(StoredPreferences::GetFloat(pref::GiftProgress), 0.0f);
}

}  // namespace
