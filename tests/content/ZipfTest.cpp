/*
 * Checks that a Zipf table is read into whole hundredths, 7.47 as 747, and that a malformed table
 * is reported.
 */
#include "content/Zipf.h"

#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace {

TEST(Zipf, ValuesReadAsHundredthsAndAnUnheardWordIsTheRarest) {
  std::vector<PackProblem> problems;
  Zipf z = Zipf::Parse("# a note\nword\tzipf\nthe\t7.47\nweary\t3.62\n", problems);
  EXPECT_EQ(Joined(problems), "");
  EXPECT_EQ(z.Of("the"), 747);
  EXPECT_EQ(z.Of("weary"), 362);
  EXPECT_EQ(z.Of("zyzzyva"), Zipf::kUnheard);
  // One decimal, a comma for the point, a missing column and a wrong header each give exactly one
  // problem.
  for (const char* bad : {"word\tzipf\nthe\t7.5\n", "word\tzipf\nthe\t7,47\n", "word\tzipf\nthe\n", "word\tfreq\n"}) {
    problems.clear();
    Zipf::Parse(bad, problems);
    EXPECT_EQ(problems.size(), 1u) << bad;
  }
}

}  // namespace
