// The shipped pack against its sources: built by packtool's code from the clue bank and the puzzle
// list, and held to every editor's rule with no finding left unreviewed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/AllowList.h"
#include "content/PackBuilder.h"
#include "content/PackChecker.h"

#include "TestSupport.h"

namespace {

std::string Listed(const std::vector<PackProblem>& problems) {
  std::string out;
  for (auto& p : problems) out += p.ToString() + "\n";
  return out;
}

ContentSources ShippedSources() {
  std::vector<PackProblem> problems;
  ContentSources s;
  s.bank = ContentSources::ParseBank(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/clues.tsv"), problems);
  s.puzzles = ContentSources::ParsePuzzles(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/puzzles.tsv"), problems);
  EXPECT_EQ(Listed(problems), "");
  return s;
}

TEST(ShippedSources, TheShippedFilesAreWhatTheSourcesBuild) {
  std::vector<PackProblem> problems;
  auto built = PackBuilder::Build(ShippedSources(), problems);
  ASSERT_TRUE(built) << Listed(problems);
  EXPECT_EQ(built->pack.levelContainers.size(), 100u);
  // Compared as text so that a difference shows where it lies; run "packtool" to rebuild.
  EXPECT_EQ(LevelPack::ToJson(built->pack), ReadFile(WORDSPINE_SOURCE_DIR "/assets/levels.json"));
  EXPECT_EQ(LevelPack::ToJson(built->tutorial), ReadFile(WORDSPINE_SOURCE_DIR "/assets/tutorial.json"));
}

TEST(ShippedSources, EveryFindingOfTheChecksIsReviewed) {
  auto scowl = Scowl::Load();
  auto wordnet = WordNet::Load();
  ASSERT_TRUE(scowl && wordnet) << "needs Debian's scowl and wordnet-base";
  std::set<std::string> allow = AllowList::ReadWords(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/allow.txt"));
  std::string open;
  for (auto& f : PackChecker::Check(ShippedSources(), {&allow, &*wordnet, &*scowl}))
    if (!f.Reviewed()) open += f.where.ToString() + "\n";
  EXPECT_EQ(open, "") << "run \"packtool --check\" for the whole report";
}

TEST(ShippedSources, TheLookalikesAreWhatWordNetSaysOfTheBank) {
  auto wordnet = WordNet::Load();
  ASSERT_TRUE(wordnet) << "needs Debian's wordnet-base";
  std::set<std::string> allow = AllowList::ReadWords(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/allow.txt"));
  // Compared as text; run "packtool --lookalikes" to rebuild.
  EXPECT_EQ(PackChecker::LookalikeList(ShippedSources().bank, *wordnet, allow),
            ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/lookalikes.tsv"));
}

}  // namespace
