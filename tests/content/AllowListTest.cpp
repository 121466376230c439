/*
 * Tests the rules that decide which dictionary words may be used as answers, then holds the
 * committed list to those same rules. The two word sources are loaded once and shared by all
 * tests, while a test builds its own AllowList from them with the block list and review decisions
 * it needs. The small tests use hand-picked words; the last one walks the whole shipped file.
 */
#include "content/AllowList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "TestSupport.h"

namespace {

// Debian's scowl and WordNet, read once for the whole suite.
class AllowListTest : public ::testing::Test {
 protected:
  // The pointers are to optionals, so a source that fails to load leaves an empty optional here
  // and SetUp can report it by name.
  static void SetUpTestSuite() {
    scowl_ = new std::optional<Scowl>(Scowl::Load());
    wordnet_ = new std::optional<WordNet>(WordNet::Load());
  }
  static void TearDownTestSuite() {
    delete scowl_;
    delete wordnet_;
  }
  // A fatal failure in SetUp keeps the test body from running, which matters because Make
  // dereferences both optionals without checking them.
  void SetUp() override {
    ASSERT_TRUE(*scowl_) << "needs Debian's scowl";
    ASSERT_TRUE(*wordnet_) << "needs Debian's wordnet-base";
  }
  // In the review map true means block and false means keep. With both arguments left out, the
  // list has no decisions at all.
  AllowList Make(std::set<std::string> blocked = {}, std::map<std::string, bool> review = {}) {
    return AllowList(**scowl_, **wordnet_, std::move(blocked), std::move(review));
  }
  // The committed block list and review, as the shipped list was made with.
  AllowList Shipped() {
    std::vector<std::string> bad;
    auto review = AllowList::ReadReview(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/offensive-review.tsv"), bad);
    // A malformed review line would otherwise just be missing from the map, so it is made to fail
    // the test that asked for the shipped rules.
    EXPECT_TRUE(bad.empty());
    return Make(AllowList::ReadWords(ReadFile(WORDSPINE_SOURCE_DIR "/assets/wordlist-exclude.txt")), review);
  }
  static std::optional<Scowl>* scowl_;
  static std::optional<WordNet>* wordnet_;
};
std::optional<Scowl>* AllowListTest::scowl_ = nullptr;
std::optional<WordNet>* AllowListTest::wordnet_ = nullptr;

TEST_F(AllowListTest, InflectionsAreToldFromBaseWords) {
  AllowList list = Make();
  // A suffix rule alone cannot pass: ran and geese are inflections without a regular ending, while
  // news, boss and bus below end in s and are still base words.
  for (const char* w : {"dogs", "boxes", "ran", "geese", "bigger", "abandoned", "singing", "pants", "stripes", "heaps",
                        "quits", "eking", "oared"})
    EXPECT_TRUE(list.IsInflection(w)) << w;
  for (const char* w : {"dog", "building", "news", "boss", "bus", "sing", "tree", "with", "cactus", "until", "other", "found",
                        "thanks", "clothes"})
    EXPECT_FALSE(list.IsInflection(w)) << w;
}

TEST_F(AllowListTest, NumeralsAndAbbreviationsAreToldFromWords) {
  AllowList list = Make();
  for (const char* w : {"xii", "xiv", "clxii", "mcm"}) EXPECT_TRUE(list.IsRomanNumeral(w)) << w;
  // All of these use only numeral letters. Being well formed is not enough to reject a word
  // either, since mix reads as 1009 and must still count as a word.
  for (const char* w : {"mix", "civil", "dim", "mild", "lid"}) EXPECT_FALSE(list.IsRomanNumeral(w)) << w;
  for (const char* w : {"sec", "col"}) EXPECT_TRUE(list.IsAbbreviation(w)) << w;
  EXPECT_FALSE(list.IsAbbreviation("cat"));
}

TEST_F(AllowListTest, AnOffensiveSenseNeedsADecisionAndABlockDecisionKeepsTheWordOut) {
  EXPECT_TRUE(AllowList::MarkedOffensive("(ethnic slur) offensive term for a person of Chinese descent"));
  EXPECT_TRUE(AllowList::MarkedOffensive("a vulgar term for ..."));
  EXPECT_FALSE(AllowList::MarkedOffensive("a small domesticated carnivore"));

  auto undecided = Make().Unreviewed();
  EXPECT_TRUE(std::count(undecided.begin(), undecided.end(), "chink"));
  AllowList decided = Make({}, {{"chink", true}, {"queen", false}});
  auto still = decided.Unreviewed();
  // Either decision settles a word for Unreviewed, but only a block decision removes it from
  // Words.
  EXPECT_FALSE(std::count(still.begin(), still.end(), "chink"));
  EXPECT_TRUE(decided.IsBlocked("chink"));
  EXPECT_FALSE(decided.IsBlocked("queen"));
  auto words = decided.Words();
  // binary_search relies on Words returning its result in sorted order.
  EXPECT_FALSE(std::binary_search(words.begin(), words.end(), "chink"));
  EXPECT_TRUE(std::binary_search(words.begin(), words.end(), "queen"));
}

TEST_F(AllowListTest, ReviewLinesNeedADecision) {
  std::vector<std::string> bad;
  auto review = AllowList::ReadReview("# notes\nqueen\tkeep\tchess and bees\nchink\tblock\tslur\nbang\tmaybe\tx\n", bad);
  EXPECT_EQ(review, (std::map<std::string, bool>{{"queen", false}, {"chink", true}}));
  // A line whose decision is neither keep nor block is handed back whole and gets no entry in the
  // map, while the note line is skipped without being reported.
  EXPECT_EQ(bad, (std::vector<std::string>{"bang\tmaybe\tx"}));
}

// The committed list is what the game and the checks read; it must still hold to the rules.
TEST_F(AllowListTest, TheCommittedListHoldsOnlyReviewedCommonBaseWords) {
  AllowList rules = Shipped();
  EXPECT_TRUE(rules.Unreviewed().empty());
  std::istringstream in(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/allow.txt"));
  std::string line, previous;
  size_t count = 0;
  while (std::getline(in, line)) {
    ++count;
    // Strictly less than checks two things at once: the lines are sorted and none is repeated.
    // Since previous starts empty, a blank first line fails as well.
    ASSERT_LT(previous, line);
    previous = line;
    ASSERT_GE(line.size(), 3u) << line;
    ASSERT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << line;
    int size = (*scowl_)->Size(line);
    // The size must be above 0 as well as within the limit, so a result of 0 cannot slip through
    // as a very common word.
    EXPECT_TRUE(size > 0 && size <= AllowList::kMaxSize) << line << " size " << size;
    EXPECT_FALSE(rules.IsInflection(line) || rules.IsAbbreviation(line) || rules.IsRomanNumeral(line) ||
                 rules.IsBlocked(line))
        << line;
  }
  // The loop checks nothing if the file is empty or cut short, so this floor makes such a list
  // fail.
  EXPECT_GT(count, 15000u);
  std::set<std::string> words = AllowList::ReadWords(ReadFile(WORDSPINE_SOURCE_DIR "/assets/content/allow.txt"));
  for (const char* w : {"squaw", "scag", "wino", "vulva", "hymen", "bimbo", "gyp", "wetback"}) EXPECT_FALSE(words.count(w)) << w;
  for (const char* w : {"cat", "apple", "garden", "treasure", "ocean", "whale"}) EXPECT_TRUE(words.count(w)) << w;
}

}  // namespace
