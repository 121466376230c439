// The shipped pack and daily bank against their sources: built by packtool's code from the clue
// bank, the puzzle list and the theme files, and held to every editor's rule with no finding left
// unreviewed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/AllowList.h"
#include "content/DailyChecker.h"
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

// The word lists the checks read, loaded once.
struct Lists {
  std::set<std::string> allow = AllowList::ReadWords(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/allow.txt"));
  std::optional<WordNet> wordnet = WordNet::Load();
  std::optional<Scowl> scowl = Scowl::Load();
  std::optional<Thesaurus> thesaurus = Thesaurus::Load();
  Zipf zipf;
  Lists() {
    std::vector<PackProblem> problems;
    zipf = Zipf::Parse(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/zipf.tsv"), problems);
    EXPECT_EQ(Listed(problems), "");
  }
  bool Loaded() const { return wordnet && scowl && thesaurus; }
  PackChecker::Inputs Inputs() const { return {&allow, &*wordnet, &*scowl, &*thesaurus, &zipf}; }
};

const Lists& ShippedLists() {
  static const Lists lists;
  return lists;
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

// zipf.tsv is rebuilt with the allow list (tools/zipf): the words of one are the other's that
// SUBTLEX knows.
TEST(ShippedSources, TheZipfTableIsOfTheAllowList) {
  const Lists& lists = ShippedLists();
  std::string stray;
  size_t known = 0;
  std::istringstream in(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/zipf.tsv"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line == Zipf::kHeader) continue;
    std::string word = line.substr(0, line.find('\t'));
    ++known;
    if (!lists.allow.count(word)) stray += word + "\n";
  }
  EXPECT_EQ(stray, "") << "run tools/zipf (npm ci && npm run build)";
  EXPECT_GT(known, lists.allow.size() * 9 / 10);
}

TEST(ShippedSources, EveryFindingOfTheChecksIsReviewed) {
  const Lists& lists = ShippedLists();
  ASSERT_TRUE(lists.Loaded()) << "needs Debian's scowl, wordnet-base and mythes-en-us";
  std::string open;
  for (auto& f : PackChecker::Check(ShippedSources(), lists.Inputs()))
    if (!f.Reviewed()) open += f.where.ToString() + "\n";
  EXPECT_EQ(open, "") << "run \"packtool --check\" for the whole report";
}

TEST(ShippedSources, TheDailyBankIsWhatItsThemeFilesBuildAndKeepsTheirRules) {
  const Lists& lists = ShippedLists();
  ASSERT_TRUE(lists.Loaded()) << "needs Debian's scowl, wordnet-base and mythes-en-us";
  std::vector<PackProblem> problems;
  auto themes = DailyChecker::ReadThemes(WORDSPINE_SOURCE_DIR "/assets/content/daily", problems);
  EXPECT_EQ(Listed(problems), "");
  ASSERT_FALSE(themes.empty());
  auto pack = ShippedSources().bank;
  std::string open;
  for (auto& f : DailyChecker::CheckBank(themes, pack, ShippedSources().HiddenWords(), lists.Inputs())) open += f.where.ToString() + "\n";
  EXPECT_EQ(open, "") << "run \"packtool --check-daily 2027\" for the whole report";
  // Compared as text; run "packtool --daily-bank" to rebuild.
  EXPECT_EQ(DailyBank::ToText(DailyChecker::Build(themes, pack, lists.zipf, lists.Inputs())),
            ReadFile(WORDSPINE_SOURCE_DIR "/assets/daily.tsv"));
}

}  // namespace
