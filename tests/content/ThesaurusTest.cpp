#include "content/Thesaurus.h"

#include <gtest/gtest.h>

namespace {

// The shape of MyThes's file: a head word and its number of meanings, then one line per meaning.
const char* kText =
    "ISO8859-1\n"
    "weary|2\n"
    "(adj)|aweary|tired (similar term)|rested (antonym)\n"
    "(verb)|tire|fatigue|change (generic term)\n"
    "canoe|1\n"
    "(noun)|small boat (generic term)\n"
    "kayak|1\n"
    "(noun)|canoe (generic term)\n"
    "pirogue|2\n"
    "(noun)|dugout|boat (generic term)\n"
    "(noun)|canoe (generic term)\n"
    "New York|1\n"
    "(noun)|big apple|city (generic term)\n";

TEST(Thesaurus, ASynonymIsOfTheMeaningsAskedForAndAKindCountsButNoBroaderOrOppositeWord) {
  Thesaurus t = Thesaurus::Parse(kText);
  EXPECT_EQ(t.Synonyms("weary"), (std::set<std::string>{"aweary", "tired", "tire", "fatigue"}));
  EXPECT_EQ(t.Synonyms("weary", 'a'), (std::set<std::string>{"aweary", "tired"}));
  EXPECT_EQ(t.Synonyms("weary", 'v', 0), std::set<std::string>{});
  // A kind of canoe by its first meaning, not by a later one.
  EXPECT_EQ(t.Synonyms("canoe"), std::set<std::string>{"kayak"});
  EXPECT_EQ(t.Synonyms("kayak"), std::set<std::string>{});
  EXPECT_EQ(t.Synonyms("pirogue"), std::set<std::string>{"dugout"});
  EXPECT_EQ(t.Synonyms("new york"), std::set<std::string>{});
  EXPECT_FALSE(Thesaurus::Load("/nonexistent/th.dat"));
}

}  // namespace
