/*
 * Tests how a daily theme file is read, how holidays are dated, and how a finished bank goes to
 * its shipped text and back. Faults are added to a problem list that the caller passes in, so the
 * tests check that list along with the result. One sample theme feeds both the reading test and
 * the round trip, so a change to its lines moves what both expect.
 */
#include "content/DailyBank.h"

#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace {

const char* kTheme =
    "# Things at the seaside\n"
    "# season: 12-26..01-06\n"
    "answer\tstyle\tclue\n"
    "wave\tdef\tSwell of water that rolls onto the shore\n"
    "wave\tblank\tDo the ___ at a ballpark\n"
    "gull\tdef\tNoisy white bird at the harbor\n"
    "gull\tmisdirect\tIt steals your chips and never pays\n";

TEST(DailyBank, AThemeFileReadsAsItsAnswersWithTheirCluesAndItsSeason) {
  std::vector<PackProblem> problems;
  DailyTheme t = DailyBank::ParseTheme("seaside", kTheme, problems);
  EXPECT_EQ(Joined(problems), "");
  EXPECT_EQ(t.tag, "seaside");
  EXPECT_EQ(t.about, "Things at the seaside");
  ASSERT_EQ(t.answers.size(), 2u);
  EXPECT_EQ(t.answers[0].answer, "wave");
  ASSERT_EQ(t.answers[0].clues.size(), 2u);
  EXPECT_EQ(t.answers[0].clues[1].style, "blank");
  EXPECT_EQ(t.answers[1].clues[1].text, "It steals your chips and never pays");
  // Lines count from 1 and include the sentence, the season note and the header: those are 1 to 3,
  // wave's clues 4 and 5, gull's 6 and 7.
  EXPECT_EQ(t.answers[1].clues[1].line, 7);
  // The season wraps the year's end.
  for (int md : {1226, 1231, 101, 106}) EXPECT_TRUE(t.InSeason(md)) << md;
  // Dates are month times 100 plus day. 1225 and 107 are the days just outside the season at
  // either end, and 701 is far from both.
  for (int md : {1225, 107, 701}) EXPECT_FALSE(t.InSeason(md)) << md;
  DailyTheme allYear = DailyBank::ParseTheme("sea", "# The sea\nanswer\tstyle\tclue\n", problems);
  EXPECT_FALSE(allYear.Seasonal());
  EXPECT_TRUE(allYear.InSeason(1225));
}

TEST(DailyBank, HolidaysFallOnTheirDays) {
  EXPECT_EQ(DailyBank::Holiday("christmas", 2027), 1225);
  EXPECT_EQ(DailyBank::Holiday("easter", 2027), 328);
  EXPECT_EQ(DailyBank::Holiday("easter", 2028), 416);
  EXPECT_EQ(DailyBank::Holiday("easter", 2035), 325);
  // The fourth Thursday of November; in 2029 the month begins on a Thursday, which gives the
  // earliest date possible, the 22nd.
  EXPECT_EQ(DailyBank::Holiday("thanksgiving", 2027), 1125);
  EXPECT_EQ(DailyBank::Holiday("thanksgiving", 2028), 1123);
  EXPECT_EQ(DailyBank::Holiday("thanksgiving", 2029), 1122);
  EXPECT_EQ(DailyBank::Holiday("ocean", 2027), 0);
}

TEST(DailyBank, EachUnreadableLineOfAThemeFileIsAProblemNamingFileAndLine) {
  struct Case {
    const char* what;
    std::string tag, text, where;
  };
  const std::string head = "# The sea\nanswer\tstyle\tclue\n";
  const Case cases[] = {
      {"a bad style", "sea", head + "wave\tpun\tA clue\n", "line 3"},
      {"a blank without ___", "sea", head + "wave\tblank\tA clue\n", "line 3"},
      {"two fields", "sea", head + "wave\tdef\n", "line 3"},
      {"an answer not a-z", "sea", head + "Wave\tdef\tA clue\n", "line 3"},
      {"no header", "sea", "# The sea\nwave\tdef\tA clue\n", "line 2"},
      {"no sentence", "sea", "answer\tstyle\tclue\n", "line 1"},
      {"a season not of dates", "sea", "# The sea\n# season: 02-30..03-10\nanswer\tstyle\tclue\n", "line 2"},
      {"a name not a tag", "Sea_2", head, "line 0"},
  };
  for (auto& c : cases) {
    std::vector<PackProblem> problems;
    DailyBank::ParseTheme(c.tag, c.text, problems);
    ASSERT_EQ(problems.size(), 1u) << c.what << "\n" << Joined(problems);
    EXPECT_EQ(problems[0].message.rfind("daily/" + c.tag + ".tsv " + c.where + ":", 0), 0u) << problems[0].message;
  }
}

TEST(DailyBank, TheShippedTextReadsBackAsTheBankItWasMadeFrom) {
  std::vector<PackProblem> problems;
  DailyBank bank;
  bank.themes.push_back(DailyBank::ParseTheme("seaside", kTheme, problems));
  bank.themes.push_back(DailyBank::ParseTheme("sea", "# The sea\nanswer\tstyle\tclue\ntide\ttrivia\tIt turns twice a day\n", problems));
  // The theme text above holds neither of these fields, so they are set by hand to have the round
  // trip cover them.
  bank.themes[0].answers[0].zipf = 412;
  bank.themes[0].answers[0].lookalikes = {"surge", "swell"};
  ASSERT_EQ(Joined(problems), "");
  std::string text = DailyBank::ToText(bank);
  auto back = DailyBank::FromText(text, problems);
  ASSERT_TRUE(back) << Joined(problems);
  EXPECT_EQ(DailyBank::ToText(*back), text);
  // Equal texts alone would not show a field that ToText leaves out, so some fields are checked
  // one by one.
  EXPECT_EQ(back->themes[0].seasonFrom, 1226);
  EXPECT_EQ(back->themes[0].seasonTo, 106);
  EXPECT_EQ(back->themes[0].answers[0].lookalikes, (std::vector<std::string>{"surge", "swell"}));
  EXPECT_EQ(back->themes[0].answers[1].clues[1].style, "misdirect");
  EXPECT_EQ(back->themes[1].answers[0].clues[0].text, "It turns twice a day");
  // In order: another version in the header, an entry cut short, a frequency that is not a number,
  // a clue whose style letter is unknown, and an entry before the first theme.
  for (const std::string& damaged : std::vector<std::string>{"wordspine daily bank 2\n", text + "tide\t12\n", text + "tide\tx\t\tdA clue\n",
                                    text + "tide\t12\t\tqA clue\n", "wordspine daily bank 1\ntide\t12\t\tdA clue\n"}) {
    // Problems left from the round before would satisfy the check below.
    problems.clear();
    EXPECT_FALSE(DailyBank::FromText(damaged, problems)) << damaged;
    EXPECT_FALSE(problems.empty());
  }
}

}  // namespace
