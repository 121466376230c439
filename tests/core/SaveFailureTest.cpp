// Failures are never silent: a save that cannot be written is said once and play goes on from it;
// a damaged record costs only itself; unfinished writes of a killed game are swept at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "GameFixture.h"

namespace fs = std::filesystem;

namespace {

class SaveFailureTest : public GameTest {
 protected:
  // The data folder becomes a regular file, which even root cannot write into; then it comes back.
  void BlockFolder() {
    fs::rename(dataDir, dataDir + ".away");
    std::ofstream(dataDir) << "not a folder";
  }
  void UnblockFolder() {
    fs::remove(dataDir);
    fs::rename(dataDir + ".away", dataDir);
  }
  int LogsMentioning(const std::string& words) const {
    int n = 0;
    for (auto& l : logs) n += l.find(words) != std::string::npos;
    return n;
  }
  std::string File() { return engine().storage().ReadAll(savePath()).value_or("<none>"); }
};

TEST_F(SaveFailureTest, AnUnwritableFolderIsSaidOnceThePlayGoesOnAndTheNextSaveWritesIt) {
  Open();
  BlockFolder();
  driver->FillRow(0);
  driver->Wait(1.5);
  ASSERT_TRUE(Row(0)->IsSolved());
  Reopen();  // leaving saves: it fails
  EXPECT_EQ(LogsMentioning("Progress cannot be saved"), 1);
  EXPECT_TRUE(Row(0)->IsSolved());  // the unsaved progress plays on
  driver->FillRow(1);
  driver->Wait(1.5);
  Reopen();  // fails again, silently this time
  EXPECT_EQ(LogsMentioning("Progress cannot be saved"), 1);
  EXPECT_TRUE(Row(1)->IsSolved());

  UnblockFolder();
  Reopen();
  EXPECT_EQ(LogsMentioning("Progress is saved again"), 1);
  EXPECT_NE(File().find("\"sun\""), std::string::npos);
  EXPECT_NE(File().find("\"cat\""), std::string::npos);
  Relaunch();
  Open();
  EXPECT_TRUE(Row(0)->IsSolved());
  EXPECT_TRUE(Row(1)->IsSolved());
}

TEST_F(SaveFailureTest, ADamagedPuzzleRecordIsEmptiedEveryOtherIsKeptAndTheFileKeptAside) {
  const std::string text =
      R"({"levelProggress":[{"level":"1,sat","claimed":false,"wordData":[{"word":"sun","indexes":[0,1,2],"percent":1}]},)"
      R"({"level":"2,ace","claimed":"yes","wordData":[]},)"
      R"({"level":"3,x","claimed":true,"wordData":[]}]})";
  std::ofstream(savePath()) << text;
  Open();
  auto& records = engine().scene()->FindObjectOfType<SavingManager>()->data.levelProggress;
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].level, "1,sat");
  EXPECT_EQ(records[1].level, "");  // the damaged one, in its place
  EXPECT_EQ(records[2].level, "3,x");
  EXPECT_TRUE(records[2].claimed);
  EXPECT_TRUE(Row(0)->IsSolved());
  EXPECT_EQ(engine().storage().ReadAll(savePath() + ".damaged").value_or(""), text);
  EXPECT_EQ(LogsMentioning("1 damaged puzzle record"), 1);
}

TEST_F(SaveFailureTest, UnfinishedWritesOfStoppedGamesAreSweptAtStartUp) {
  // A child that has ended, and this process (whose writes are all done): their files go. Process
  // 1 runs for ever, so its file stays, as does a file that only looks alike.
  pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  waitpid(child, nullptr, 0);
  std::string stopped = savePath() + ".tmp" + std::to_string(child);
  std::string own = dataDir + "/prefs.json.tmp" + std::to_string(getpid());
  std::string running = savePath() + ".tmp1", other = dataDir + "/notes.tmpfile";
  for (auto& p : {stopped, own, running, other}) std::ofstream(p) << "half";
  Relaunch();
  EXPECT_FALSE(fs::exists(stopped));
  EXPECT_FALSE(fs::exists(own));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(other));
}

}  // namespace
