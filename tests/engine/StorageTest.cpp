// The one store every file of the game goes through: a frame's writes landing together, nothing
// written outside the data folder or through a link, unreadable files left alone, damaged ones
// kept aside without overwriting each other, and bounded reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "TestSupport.h"
#include "engine/Storage.h"

namespace fs = std::filesystem;
using engine::Storage;

namespace {

class StorageTest : public EngineTest {
 protected:
  std::string At(const std::string& name) const { return dataDir + "/" + name; }
  // A file outside the data folder that a link may point at; it must never change.
  std::string outside = MakeTempDir() + "/elsewhere.txt";
  void SetUp() override {
    EngineTest::SetUp();
    std::ofstream(outside) << "not the game's";
  }
  void TearDown() override { fs::remove_all(fs::path(outside).parent_path()); }
  int LogsMentioning(const std::string& words) const {
    int n = 0;
    for (auto& l : logs) n += l.find(words) != std::string::npos;
    return n;
  }
};

TEST_F(StorageTest, AFramesWritesLandTogetherAndAJournalLeftByAKillIsAppliedAtStart) {
  Storage& s = engine().storage();
  s.BeginBatch();
  ASSERT_TRUE(s.WriteAllAtomic(At("a.txt"), "one"));
  ASSERT_TRUE(s.WriteAllAtomic(At("b.txt"), "two"));
  EXPECT_FALSE(fs::exists(At("a.txt")));  // staged, not written
  EXPECT_EQ(s.Latest(At("a.txt")), "one");
  s.CommitBatch();
  EXPECT_EQ(ReadFile(At("a.txt")), "one");
  EXPECT_EQ(ReadFile(At("b.txt")), "two");
  EXPECT_FALSE(fs::exists(At(Storage::kJournal)));

  // A kill after the journal landed and before the files did: the next start finishes the batch.
  std::ofstream(At(Storage::kJournal)) << "wordspine journal\na.txt\n5\nthree\nb.txt\n4\nfour\nend\n";
  Relaunch();
  EXPECT_EQ(ReadFile(At("a.txt")), "three");
  EXPECT_EQ(ReadFile(At("b.txt")), "four");
  EXPECT_FALSE(fs::exists(At(Storage::kJournal)));

  // A journal that names a file outside the folder, or is cut short, is kept aside unapplied.
  for (const char* damaged : {"wordspine journal\n../x.txt\n1\nx\nend\n", "wordspine journal\na.txt\n5\nfi"}) {
    std::ofstream(At(Storage::kJournal)) << damaged;
    Relaunch();
    EXPECT_EQ(ReadFile(At("a.txt")), "three") << damaged;
    EXPECT_FALSE(fs::exists(dataDir + "/../x.txt"));
    EXPECT_FALSE(fs::exists(At(Storage::kJournal)));
    fs::remove(At(std::string(Storage::kJournal) + ".damaged"));
  }
}

TEST_F(StorageTest, BackgroundWritesHaveLandedWhenTheNextFrameStarts) {
  Storage& s = engine().storage();
  s.SetBackgroundWrites(true);
  OpenEmptyScene();
  for (int k = 0; k < 5; ++k) {
    s.BeginBatch();
    ASSERT_TRUE(s.WriteAllAtomic(At("a.txt"), "a" + std::to_string(k)));
    ASSERT_TRUE(s.WriteAllAtomic(At("b.txt"), "b" + std::to_string(k)));
    s.CommitBatch();
    EXPECT_EQ(s.Latest(At("a.txt")), "a" + std::to_string(k));  // on its way or landed
    Frames(1);
    EXPECT_EQ(ReadFile(At("a.txt")), "a" + std::to_string(k));
    EXPECT_EQ(ReadFile(At("b.txt")), "b" + std::to_string(k));
  }
}

TEST_F(StorageTest, NoWriteFollowsALinkOutOfTheDataFolder) {
  auto s = [this]() -> Storage& { return engine().storage(); };  // the engine is relaunched below
  struct Case {
    const char* what;
    std::string link;  // made a link to the outside file
    std::function<void()> write;
  } cases[] = {
      {"a data file", At("prefs.json"), [&] { engine().prefs().SetInt("Coin", 9); }},
      {"a temporary file", At("x.txt.tmp") + std::to_string(getpid()), [&] { (void)s().WriteAllAtomic(At("x.txt"), "x"); }},
      {"the appended reports", At("analytics.jsonl"), [&] { (void)s().AppendLine(At("analytics.jsonl"), "{}"); }},
      {"the window's size", At("window.txt"), [&] { (void)s().WriteAllAtomic(At("window.txt"), "600x900\n"); }},
  };
  for (auto& c : cases) {
    fs::create_symlink(outside, c.link);
    if (std::string(c.what) == "a data file") Relaunch();  // read at start: the link is kept aside
    c.write();
    EXPECT_EQ(ReadFile(outside), "not the game's") << c.what;
    EXPECT_FALSE(fs::is_symlink(c.link)) << c.what;
  }
  EXPECT_TRUE(fs::is_symlink(At("prefs.json.damaged")));
  EXPECT_EQ(engine().prefs().GetInt("Coin", 5), 9);
}

TEST_F(StorageTest, AppendedReportsAreRotatedSoTheyStayBounded) {
  Storage& s = engine().storage();
  const std::string line(1000, 'x');
  for (size_t written = 0; written < 3 * Storage::kAppendLimit; written += line.size() + 1)
    ASSERT_TRUE(s.AppendLine(At("analytics.jsonl"), line));
  EXPECT_LE(fs::file_size(At("analytics.jsonl")), Storage::kAppendLimit + line.size() + 1);
  EXPECT_LE(fs::file_size(At("analytics.jsonl.1")), Storage::kAppendLimit + line.size() + 1);
  EXPECT_FALSE(fs::exists(At("analytics.jsonl.2")));
}

TEST_F(StorageTest, AFolderInPlaceOfAFileIsMovedAsideAndASecondDamagedFileNeverOverwritesTheFirst) {
  Storage& s = engine().storage();
  fs::create_directories(At("daily.txt/inside"));
  EXPECT_EQ(s.Latest(At("daily.txt")), std::nullopt);
  EXPECT_TRUE(fs::is_directory(At("daily.txt.damaged/inside")));
  ASSERT_TRUE(s.WriteAllAtomic(At("daily.txt"), "saved"));
  EXPECT_EQ(ReadFile(At("daily.txt")), "saved");

  // Damaged again and again: the first kept stays, later ones are numbered, the last number reused.
  for (int k = 0; k < Storage::kKeptAside + 2; ++k) {
    ASSERT_TRUE(s.WriteAllAtomic(At("statistics.txt"), "damaged " + std::to_string(k)));
    ASSERT_TRUE(s.KeepAside(At("statistics.txt")));
  }
  EXPECT_EQ(ReadFile(At("statistics.txt.damaged")), "damaged 0");
  EXPECT_EQ(ReadFile(At("statistics.txt.damaged.2")), "damaged 1");
  EXPECT_EQ(ReadFile(At("statistics.txt.damaged." + std::to_string(Storage::kKeptAside))),
            "damaged " + std::to_string(Storage::kKeptAside + 1));
  EXPECT_FALSE(fs::exists(At("statistics.txt.damaged." + std::to_string(Storage::kKeptAside + 1))));
}

// Run as a user who may not read a root-owned file of mode 000 (root reads everything).
int AsAnotherUser(const std::function<bool()>& body) {
  if (getuid() != 0) return body() ? 0 : 1;
  pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    bool ok = false;
    try {
      ok = body();
    } catch (...) {
    }
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
}

// No engine of a fixture here: the game runs in the other user's process.
TEST(UnreadableStorageTest, AnUnreadableFileIsNeverOverwrittenAndPlayGoesOnInMemory) {
  const std::string folder = EngineTest::MakeTempDir();
  for (const char* name : {"prefs.json", "virtualKeyBoards.json"}) {
    std::ofstream(folder + "/" + name) << R"({"Coin":127})";
    chmod((folder + "/" + name).c_str(), 0);
  }
  chmod(folder.c_str(), 0777);
  int result = AsAnotherUser([folder] {
    engine::NullPlatform platform(folder);
    engine::Engine game(engine::EngineConfig{platform, WORDSPINE_ASSETS_DIR, 1});
    int said = 0;
    game.logger().SetSink([&](const std::string& line) { said += line.find("cannot be read") != std::string::npos; });
    const int before = game.prefs().GetInt("Coin", 5);
    game.prefs().SetInt("Coin", before + 1);
    game.prefs().SetInt("Coin", before + 2);
    const std::string layouts = folder + "/virtualKeyBoards.json";
    bool refused = !game.storage().Latest(layouts) && !game.storage().WriteAllAtomic(layouts, "[]");
    return before == 5 && game.prefs().GetInt("Coin", 5) == 7 && refused && said == 2;
  });
  EXPECT_EQ(result, 0);
  for (const char* name : {"prefs.json", "virtualKeyBoards.json"}) {
    const std::string path = folder + "/" + name;
    chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadFile(path), R"({"Coin":127})") << name;
    EXPECT_FALSE(fs::exists(path + ".damaged")) << name;
  }
  fs::remove_all(folder);
}

TEST_F(StorageTest, AFileFarBeyondAnyRealSizeIsRefusedNotRead) {
  const std::string big = At("huge.txt");
  {
    std::ofstream(big) << "x";
  }
  fs::resize_file(big, Storage::kReadLimit + 1);
  EXPECT_EQ(engine().storage().ReadAll(big), std::nullopt);
  EXPECT_EQ(engine().storage().Latest(big), "");  // read by a store as damaged
  std::string why;
  EXPECT_EQ(Storage::ReadFile(big, Storage::kReadLimit, &why), std::nullopt);
  EXPECT_NE(why.find("MiB"), std::string::npos) << why;
  EXPECT_EQ(Storage::ReadFile("/dev/zero", Storage::kReadLimit, &why), std::nullopt);
}

}  // namespace
