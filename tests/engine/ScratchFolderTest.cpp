/*
 * Checks that a ScratchFolder makes a separate empty directory and removes it when it goes out of
 * scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ScratchFolder.h"

namespace fs = std::filesystem;

TEST(ScratchFolderTest, EachIsNewAndEmptyAndGoesWithEverythingInItButNotWhatItLinksTo) {
  engine::ScratchFolder outside;
  fs::path precious = outside.path() / "precious.txt";
  std::ofstream(precious) << "keep";
  fs::path kept;
  {
    engine::ScratchFolder a, b;
    EXPECT_NE(a.path(), b.path());
    ASSERT_TRUE(fs::is_directory(a.path()));
    EXPECT_TRUE(fs::is_empty(a.path()));
    fs::create_directories(a.path() / "nested");
    std::ofstream(a.path() / "nested" / "save.txt") << "{}";
    // The link leads to a folder that outlives this scope; a removal that followed it would delete
    // precious.txt.
    fs::create_symlink(outside.path(), a.path() / "link");
    kept = a.path();
  }
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_TRUE(fs::exists(precious));
}
