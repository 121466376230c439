/*
 * Checks how the player's progress gets from the save file into memory and back. Opening scene 0
 * loads the file, or the authored defaults if there is none, and leaving the scene writes the data
 * out, so most tests prepare a file, call Open, and then inspect memory or the file after Leave.
 * The later tests cover the mean progress of a record and the text writer that reuses unchanged
 * records.
 */
#include "core/SavingManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "TestSupport.h"

using namespace engine;

namespace {

PlayerData Defaults(int n) {
  PlayerData d;
  for (int i = 0; i < n; ++i) d.levelProggress.emplace_back();
  return d;
}

class SavingManagerTest : public EngineTest {
 protected:
  SavingManager* store = nullptr;
  // `defaults` is the authored number of puzzles, the length to which a short saved list is filled
  // up.
  void Open(int defaults = 3) {
    engine().RegisterScene(0, [=, this](Scene& s) {
      store = &s.CreateObject("save").AddComponent<SavingManager>([=](SavingManager& m) {
        m.saveData = true;
        m._default = Defaults(defaults);
      });
    });
    engine().RegisterScene(1, [](Scene&) {});
    engine().LoadScene(0);
    Frames(1);
  }
  // The store writes as its scene ends, which happens in the frame after the load is requested.
  void Leave() { engine().LoadScene(1); Frames(1); }
  // Needs the file to exist: the optional is opened without a check.
  std::string File() { return *engine().storage().ReadAll(savePath()); }
};

TEST_F(SavingManagerTest, NoFileStartsFromDefaultsAndLeavingWritesThemCompactly) {
  Open(3);
  EXPECT_EQ(store->data.levelProggress.size(), 3u);
  store->data.levelProggress[1].level = "2,cat";
  store->data.levelProggress[1].wordData.push_back(WordData("cat", {2, 0}, 0.5f));
  Leave();
  EXPECT_EQ(File(),
            R"({"levelProggress":[{"level":"","claimed":false,"wordData":[]},)"
            R"({"level":"2,cat","claimed":false,"wordData":[{"word":"cat","indexes":[2,0],"percent":0.5}]},)"
            R"({"level":"","claimed":false,"wordData":[]}]})");
}

// A list of one is not padded like longer ones but dropped whole, so even its claimed record is
// lost.
TEST_F(SavingManagerTest, AFileWithOneEntryIsReplacedByTheDefaults) {
  std::ofstream(savePath()) << R"({"levelProggress":[{"level":"1,x","claimed":true,"wordData":[]}]})";
  Open(4);
  ASSERT_EQ(store->data.levelProggress.size(), 4u);
  EXPECT_EQ(store->data.levelProggress[0].level, "");
}

TEST_F(SavingManagerTest, AShortListIsPaddedToTheAuthoredCountKeepingEverythingSaved) {
  std::ofstream(savePath()) << R"({"levelProggress":[{"level":"1,x","claimed":true,"wordData":[]},{"level":"2,y","claimed":false,"wordData":[]}]})";
  Open(5);
  ASSERT_EQ(store->data.levelProggress.size(), 5u);
  EXPECT_EQ(store->data.levelProggress[1].level, "2,y");
  EXPECT_EQ(store->data.levelProggress[4].level, "");
}

// The texts fail at different depths: cut off, not JSON, an object where the list belongs, a list
// at the top, and a string among a word's indexes.
TEST_F(SavingManagerTest, ATornOrForeignFileIsKeptAsideAndTheGameStartsFresh) {
  for (const char* text : {R"({"levelProggress":[{"level":"1,x","clai)", "garbage \x01\x02",
                           R"({"levelProggress":{"level":3}})", R"([1,2,3])",
                           R"({"levelProggress":[{"level":"a","claimed":false,"wordData":[{"word":"x","indexes":["0"],"percent":1}]}]})"}) {
    // Removes the copy of the round before, so the check below can only find this round's.
    std::filesystem::remove(savePath() + ".damaged");
    std::ofstream(savePath()) << text;
    Open(2);
    EXPECT_EQ(store->data.levelProggress.size(), 2u) << text;
    EXPECT_EQ(*engine().storage().ReadAll(savePath() + ".damaged"), text);
    // Ends the scene before the next text is written; a scene still open could write its own data
    // over that text when it ends.
    Leave();
  }
}

// Clear empties the file but not `data`, so the progress in memory returns to disk when the scene
// ends.
TEST_F(SavingManagerTest, ClearWritesAnEmptyListButTheNextSceneEndWritesMemoryBack) {
  Open(2);
  store->data.levelProggress[0].level = "1,a";
  store->Clear();
  EXPECT_EQ(File(), R"({"levelProggress":[]})");
  Leave();
  EXPECT_NE(File().find("1,a"), std::string::npos);
}

// The result points into the list itself, not to a copy, so it must not be held across a change of
// the list's length.
TEST_F(SavingManagerTest, ProgressAtFindsRecordsInsideTheListOnly) {
  Open(3);
  EXPECT_EQ(store->ProgressAt(2), &store->data.levelProggress[2]);
  EXPECT_EQ(store->ProgressAt(0), &store->data.levelProggress[0]);
  EXPECT_EQ(store->ProgressAt(3), nullptr);
  EXPECT_EQ(store->ProgressAt(-1), nullptr);
}

// Without words the mean is 0 / 0, which is not a number. With 1, 1 and 0.5 it is 2.5 / 3, about
// 0.8333.
TEST(LevelProggressTest, ProgressIsTheMeanOfTheWordsAndNaNWithoutWords) {
  LevelProggress p;
  EXPECT_TRUE(std::isnan(p.CurrentProgress()));
  p.wordData = {WordData("a", {}, 1), WordData("b", {}, 1), WordData("c", {}, 1)};
  EXPECT_EQ(p.CurrentProgress(), 1.0f);
  p.wordData[2].percent = 0.5f;
  EXPECT_NEAR(p.CurrentProgress(), 0.8333333f, 1e-6);
}

}  // namespace

namespace {

// The save's text is made again only for the records that changed: it must stay the whole file's
// text byte for byte, whatever changed (a row, a claim, a record added or dropped, not a number).
TEST(PlayerDataTextTest, WritingOnlyTheChangedRecordsGivesTheWholeFilesText) {
  PlayerData data;
  for (int p = 0; p < 4; ++p) {
    LevelProggress level;
    level.level = std::to_string(p + 1) + ",ab";
    level.wordData.emplace_back("ab", std::vector<int>{0}, 0.5f);
    data.levelProggress.push_back(level);
  }
  // One object serves all the calls, since it is what it remembers from earlier calls that could
  // go stale.
  PlayerDataText text;
  auto same = [&](const char* after) { EXPECT_EQ(text(data), engine::DumpCompact(ToJson(data))) << after; };
  same("the first call");
  data.levelProggress[2].wordData[0].indexes.push_back(1);
  same("a row");
  data.levelProggress[0].claimed = true;
  same("a claim");
  // NaN is unequal even to itself, so comparing values alone can never find this record unchanged.
  data.levelProggress[1].wordData[0].percent = std::numeric_limits<float>::quiet_NaN();
  same("not a number");
  data.levelProggress.emplace_back();
  same("a record added");
  // Goes from five records to two; the text kept for the other three must not reappear.
  data.levelProggress.resize(2);
  same("records dropped");
}

}  // namespace
