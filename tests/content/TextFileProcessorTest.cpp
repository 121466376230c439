/*
 * Checks a component that rewrites a text file of the data folder, cutting each line at its first
 * semicolon. Clean writes the given text, runs the component on that name and returns what the
 * file then holds, so a case is just a before and an after. Refusals show in the engine's log: a
 * missing file and a name that leads out of the folder are both reported there, and no file is
 * created or changed.
 */
#include "content/TextFileProcessor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "ContentToolTest.h"

namespace {

class TextFileProcessorTest : public ContentToolTest {
 protected:
  // The name is relative to the data folder, as the component expects it, while storage is given
  // the full path.
  std::string Clean(const std::string& name, const std::string& text) {
    std::string path = dataDir + "/" + name;
    EXPECT_TRUE(engine().storage().WriteAllAtomic(path, text));
    RunScene<TextFileProcessor>([&](TextFileProcessor& t) { t.fileName = name; });
    return engine().storage().ReadAll(path).value_or("<gone>");
  }
};

TEST_F(TextFileProcessorTest, CutsEachLineAtItsFirstSemicolonKeepingOrderAndEndings) {
  struct Case { const char* before; const char* after; };
  const Case cases[] = {
      {"cat;noun\ndog\n", "cat\ndog\n"},
      {";starts\nkept\n", "\nkept\n"},            // an emptied line stays in the file
      {"a;b;c\n", "a\n"},                         // only the first semicolon counts
      {"one;1\r\ntwo\r\n", "one\r\ntwo\r\n"},     // CRLF endings survive the cut
      {"last;x\nend;y", "last\nend"},             // a last line without a line feed gets none
      {"\n\n;\n", "\n\n\n"},
      {"plain", "plain"},
      {"", ""},
      {"x\r;y\n", "x\r\n"},                       // a carriage return inside the text is text
  };
  for (auto& c : cases) {
    // PrintToString shows line feeds and carriage returns as escapes, which makes a failing case
    // readable.
    EXPECT_EQ(Clean("words.txt", c.before), c.after) << testing::PrintToString(std::string(c.before));
    EXPECT_TRUE(logs.empty());
  }
}

TEST_F(TextFileProcessorTest, AFileInASubfolderIsFoundThroughTheDataFolder) {
  std::filesystem::create_directories(dataDir + "/lists");
  EXPECT_EQ(Clean("lists/w.txt", "a;1\n"), "a\n");
}

TEST_F(TextFileProcessorTest, AMissingFileIsLoggedAndNothingIsCreated) {
  RunScene<TextFileProcessor>([](TextFileProcessor& t) { t.fileName = "missing.txt"; });
  EXPECT_EQ(logs, std::vector<std::string>{"File not found: " + dataDir + "/missing.txt"});
  EXPECT_FALSE(std::filesystem::exists(dataDir + "/missing.txt"));
}

TEST_F(TextFileProcessorTest, ANameThatLeavesTheDataFolderIsRefused) {
  // The file lies beside the data folder, and the process id keeps test runs going on at the same
  // time from sharing it.
  std::string outside = dataDir + "/../wordspine-outside-" + std::to_string(getpid()) + ".txt";
  ASSERT_TRUE(engine().storage().WriteAllAtomic(outside, "a;b\n"));
  // The same file is named in two ways, by climbing out with "../" and by its whole path.
  for (std::string name : {std::filesystem::path(outside).filename().string().insert(0, "../"), outside}) {
    logs.clear();
    RunScene<TextFileProcessor>([&](TextFileProcessor& t) { t.fileName = name; });
    EXPECT_EQ(logs, std::vector<std::string>{"File name leaves the data folder: " + name});
  }
  // The semicolon is still there, so the file was not processed before the refusal.
  EXPECT_EQ(*engine().storage().ReadAll(outside), "a;b\n");
  std::filesystem::remove(outside);
}

}  // namespace
