// A small pair of authoring sources for the content tests: the tutorial's puzzle and two levels
// of puzzles, every rule kept, each answer clued in the bank and tagged with its theme.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "content/ContentSources.h"

inline const char* kFixtureBank =
    "answer\tsize\tstyle\ttags\tclue\treview\n"
    "# a note\n"
    "oak\t20\tdef\tnoun tree\tTree grown from an acorn\t\n"
    "bark\t20\tdef\tnoun tree\tRough skin of a trunk\t\n"
    "cub\t20\tdef\tnoun woods\tYoung grizzly\t\n"
    "den\t20\ttrivia\tnoun woods\tWhere a fox sleeps through winter\t\n"
    "claw\t35\tdef\tnoun woods\tSharp nail on a paw\t\n"
    "fur\t20\tblank\tnoun woods\tWarm as a ___ coat\t\n"
    "sand\t10\tdef\tnoun sea\tGrains underfoot at the shore\t\n"
    "wave\t10\tdef\tnoun sea\tCurl of water breaking on a beach\t\n"
    "gull\t35\ttrivia\tnoun sea\tNoisy white bird at the harbor\t\n"
    "tide\t20\tmisdirect\tnoun sea\tIt turns twice a day without moving\t\n";

// The tutorial's puzzle and two puzzles of level one.
inline const char* kFixturePuzzles =
    "number\thidden\ttheme\trows\n"
    "0\tok\ttree\toak bark\n"
    "1\tbear\twoods\tcub den claw fur\n"
    "2\tsalt\tsea\tsand wave gull tide\n";

inline const std::set<std::string> kFixtureAllow = {"ok",   "bear", "salt", "oak",  "bark", "cub", "den",
                                                    "claw", "fur",  "sand", "wave", "gull", "tide"};

inline ContentSources FixtureSources(const std::string& bank = kFixtureBank, const std::string& puzzles = kFixturePuzzles) {
  std::vector<PackProblem> problems;
  ContentSources s;
  s.bank = ContentSources::ParseBank(bank, problems);
  s.puzzles = ContentSources::ParsePuzzles(puzzles, problems);
  return s;
}

inline std::string Joined(const std::vector<PackProblem>& problems) {
  std::string out;
  for (auto& p : problems) out += p.ToString() + "\n";
  return out;
}
