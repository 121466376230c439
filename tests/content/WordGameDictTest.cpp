/*
 * Checks how a word list becomes a set of words and how the two lookups read that set. The list is
 * a named resource that is read when the dictionary is constructed, so the text has to be
 * registered first. CheckWord wants a whole word and CheckForPotential a piece of one; both ignore
 * case and turn a single letter down.
 */
#include "content/WordGameDict.h"

#include <gtest/gtest.h>

#include "ContentToolTest.h"

namespace {

using WordGameDictTest = ContentToolTest;
using Words = std::set<std::string>;

TEST_F(WordGameDictTest, SplitsAtLineFeedsOnlyLowerCasingAndCollapsingDuplicates) {
  struct Case { const char* text; Words words; };
  const Case cases[] = {
      {"cat\ndog", {"cat", "dog"}},
      {"cat\ndog\n", {"cat", "dog", ""}},  // the trailing line feed adds the empty text
      {"Cat\r\ndog\r\n", {"cat\r", "dog\r", ""}},  // a carriage return stays part of its word
      {"Dog\ndog\nDOG", {"dog"}},
      {"a\n\nb", {"a", "", "b"}},
      {"", {""}},
  };
  for (auto& c : cases) {
    // The loop relies on a new text under the same name taking the place of the last one.
    engine().resources().Register("list", c.text);
    WordGameDict dict("list");
    EXPECT_EQ(dict.words, c.words) << testing::PrintToString(std::string(c.text));
    EXPECT_EQ(dict.dictText, c.text);
  }
}

TEST_F(WordGameDictTest, TheDefaultConstructorLoadsOspd) {
  Dictionary("Ospd\nword");
  EXPECT_EQ(WordGameDict().words, (Words{"ospd", "word"}));
}

TEST_F(WordGameDictTest, CheckWordHasAFloorOfTwoWhateverMinLengthSaysAndIgnoresCase) {
  Dictionary("a\nat\ncat\n");
  WordGameDict dict;
  EXPECT_FALSE(dict.CheckWord("a", 1));   // held, but below the floor
  EXPECT_FALSE(dict.CheckWord("", 0));
  EXPECT_TRUE(dict.CheckWord("at", 5));   // minLength does not raise the floor either
  EXPECT_TRUE(dict.CheckWord("CaT", 3));
  EXPECT_FALSE(dict.CheckWord("ca", 2));  // a prefix is not a word
}

TEST_F(WordGameDictTest, CheckForPotentialLooksForTheTextInsideAnyWord) {
  Dictionary("a\nbat\nzebra\n");
  WordGameDict dict;
  EXPECT_TRUE(dict.CheckForPotential("AT", 2));
  EXPECT_TRUE(dict.CheckForPotential("ebr", 2));
  EXPECT_TRUE(dict.CheckForPotential("zebra", 9));
  // "a" is a word of the list and lies inside the others too, yet one letter is below the floor.
  EXPECT_FALSE(dict.CheckForPotential("a", 1));
  // The letters of "bat" in another order are not a piece of it.
  EXPECT_FALSE(dict.CheckForPotential("tab", 2));
}

TEST_F(WordGameDictTest, AMissingResourceIsLoggedAndLeavesTheDictionaryEmpty) {
  WordGameDict dict("no-such-list");
  // No entries at all, unlike an empty text, which gives a set holding one empty word.
  EXPECT_TRUE(dict.words.empty());
  EXPECT_FALSE(dict.CheckWord("cat", 2));
  EXPECT_TRUE(Logged("Dictionary not found: no-such-list"));
}

}  // namespace
