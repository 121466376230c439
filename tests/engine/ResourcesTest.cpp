#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/Resources.h"
#include "engine/ScratchFolder.h"

// The fallback is asked only for what neither memory nor the folder holds, with the name as given,
// and never for a name that leaves the folder.
TEST(ResourcesTest, TheFallbackServesOnlyWhatTheFolderLacks) {
  engine::ScratchFolder folder;
  std::ofstream(folder.path() / "levels.json") << "on disk";
  engine::Resources resources(folder.path().string());
  resources.Register("kept", "in memory");
  std::vector<std::string> asked;
  resources.SetFallback([&](const std::string& name) -> std::optional<std::string> {
    asked.push_back(name);
    if (name == "daily.tsv") return "fetched";
    return std::nullopt;
  });

  EXPECT_EQ(resources.LoadText("levels"), "on disk");
  EXPECT_EQ(resources.LoadText("kept"), "in memory");
  EXPECT_EQ(resources.LoadText("daily.tsv"), "fetched");
  EXPECT_EQ(resources.LoadText("missing"), std::nullopt);
  EXPECT_EQ(resources.LoadText("../daily.tsv"), std::nullopt);
  EXPECT_EQ(asked, (std::vector<std::string>{"daily.tsv", "missing"}));
}
