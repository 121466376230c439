// The middle fits every label: the size it is drawn at and where it breaks, in whole output pixels.
#include "engine/TextMeasure.h"

#include <gtest/gtest.h>

#include <vector>

using engine::FittedText;
using engine::TextMeasure;

// The fit size comes back in the caller's units, so each row compares it times the scale: 40 at
// scale 0.5 must come out as 20 whole pixels.
TEST(TextMeasureTest, ALabelKeepsItsSizeWrapsOrShrinksUntilItFitsItsBox) {
  struct Case {
    const char* what;
    const char* text;
    float size, width, height, scale;
    float fittedSize;  // pixels
    // Empty when the label is dropped as too small, which goes with a size of 0.
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"fits", "PLAY", 40, 300, 60, 1, 40, {"PLAY"}},
      {"unbounded", "A LONG LABEL WITH NO BOX", 40, 0, 0, 1, 40, {"A LONG LABEL WITH NO BOX"}},
      {"rounds to whole pixels", "PLAY", 40, 300, 60, 0.5f, 20, {"PLAY"}},
      {"wraps at spaces", "TAP A TILE TO REVEAL", 40, 300, 200, 1, 40, {"TAP A TILE", "TO REVEAL"}},
      {"one word shrinks", "STATISTICS", 40, 200, 60, 1, 27, {"STATISTICS"}},
      {"wrapped too tall shrinks", "TAP A TILE TO REVEAL", 40, 300, 60, 1, 24, {"TAP A TILE TO", "REVEAL"}},
      {"too small to read", "PLAY", 5, 300, 60, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FittedText fit = TextMeasure::Fit(c.text, c.size, true, c.width, c.height, c.scale);
    EXPECT_FLOAT_EQ(fit.fontSize * c.scale, c.fittedSize);
    EXPECT_EQ(fit.lines, c.lines);
    // A row without a box has no limit to check, and a dropped label has no lines.
    if (c.width <= 0 || fit.lines.empty()) continue;
    for (const std::string& line : fit.lines) EXPECT_LE(TextMeasure::Width(line, fit.fontSize, true), c.width);
    // Only a wrapped label is held to the box height: two lines at size 24 must take at most 60.
    if (fit.lines.size() > 1) {
      EXPECT_LE(fit.lines.size() * TextMeasure::LineHeight(fit.fontSize), c.height);
    }
  }
}
