/*
 * Estimates text sizes from built-in width tables, without opening a font. Width is the base: Wrap
 * breaks lines by it, Lines counts what Wrap returns, and Fit shrinks or wraps text until it suits
 * its box.
 */
#include "engine/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace engine {

namespace {
// Advance widths per 1000 units of em, for ' ' .. '~'.
constexpr int kRegular[95] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,
    1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,
    603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,
    500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838};
constexpr int kBold[95] = {
    348, 456, 521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415, 380, 365,
    696, 696, 696, 696, 696, 696, 696, 696, 696, 696, 400, 400, 838, 838, 838, 580,
    1000, 774, 762, 734, 830, 683, 683, 821, 837, 372, 372, 775, 637, 995, 837, 850,
    733, 850, 770, 720, 682, 812, 774, 1103, 771, 724, 725, 457, 365, 457, 838, 500,
    500, 675, 716, 593, 716, 678, 435, 716, 712, 343, 343, 665, 343, 1042, 712, 687,
    716, 716, 493, 595, 478, 712, 652, 924, 645, 652, 582, 712, 365, 712, 838};
constexpr int kWide = 1000;
constexpr float kLineHeight = 1.165f;
constexpr float kAscent = 0.928f, kCapHeight = 0.729f;  // per em
constexpr int kMinPixels = 6;         // smaller text is not drawn, nor shrunk below
constexpr float kShrinkStep = 0.92f;  // text that does not fit tries again this much smaller
constexpr float kSqueezedWidth = 0.9f;  // share of its box that wrapped or shrunk text may use

// The result is always smaller than a positive size, which is what ends Fit's loop: 20 gives 18, 7
// gives 6.
int StepDown(int size) { return std::min(size - 1, static_cast<int>(std::floor(size * kShrinkStep))); }
}  // namespace

// "Hi" in regular is 752 + 278 = 1030 units, so 20.6 at size 20.
float TextMeasure::Width(const std::string& text, float fontSize, bool bold) {
  const int* table = bold ? kBold : kRegular;
  long units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c < 127) {
      // The tables start at the space, character 32.
      units += table[c - 32];
    } else if (c >= 0xC0 || c < 0x80) {  // the lead byte of a character outside ASCII
      units += kWide;
    }
  }
  return units * fontSize / 1000;
}

float TextMeasure::LineHeight(float fontSize) { return kLineHeight * fontSize; }

float TextMeasure::Ascent(float fontSize) { return kAscent * fontSize; }
float TextMeasure::CapHeight(float fontSize) { return kCapHeight * fontSize; }

// Breaks at any whitespace and joins words with single spaces, so newlines and repeated spaces are
// lost. A word wider than maxWidth gets a line of its own and sticks out; blank text gives no
// lines.
std::vector<std::string> TextMeasure::Wrap(const std::string& text, float fontSize, bool bold, float maxWidth) {
  std::istringstream words(text);
  std::string word, line;
  std::vector<std::string> lines;
  while (words >> word) {
    std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && Width(longer, fontSize, bold) > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

int TextMeasure::Lines(const std::string& text, float fontSize, bool bold, float maxWidth, float* widest) {
  std::vector<std::string> lines = Wrap(text, fontSize, bold, maxWidth);
  float most = 0;
  for (const std::string& line : lines) most = std::max(most, Width(line, fontSize, bold));
  if (widest) *widest = most;
  // Blank text still takes up one line, with a widest of 0.
  return std::max(static_cast<int>(lines.size()), 1);
}

// Works in whole pixels and converts the size back to units at the end. A maximum of zero or less
// means no limit in that direction.
FittedText TextMeasure::Fit(const std::string& text, float fontSize, bool bold, float maxWidth, float maxHeight,
                            float pixelsPerUnit) {
  int size = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
  if (text.empty() || size < kMinPixels) return {};
  const int boxWidth = maxWidth > 0 ? static_cast<int>(maxWidth * pixelsPerUnit) : 0;
  const int boxHeight = maxHeight > 0 ? static_cast<int>(maxHeight * pixelsPerUnit) : 0;
  const bool canWrap = text.find(' ') != std::string::npos;
  int width = boxWidth;  // narrowed once the text turns out too wide, so squeezed text keeps off the edges
  for (;;) {
    // At the smallest size the text is returned even if it does not fit. From 20 the sizes run 18,
    // 16, 14, 12, 11 and so on down to 6.
    const bool last = StepDown(size) < kMinPixels;
    const float px = static_cast<float>(size);
    // A single line is tested for width only; the height limit applies to wrapped text.
    if (boxWidth <= 0 || Width(text, px, bold) <= width || (last && !canWrap)) return {px / pixelsPerUnit, {text}};
    // In a box 100 pixels wide, every try after the first miss has 90, for wrapped and single
    // lines alike.
    width = std::min(width, static_cast<int>(boxWidth * kSqueezedWidth));
    if (canWrap) {
      std::vector<std::string> lines = Wrap(text, px, bold, static_cast<float>(width));
      if (boxHeight <= 0 || lines.size() * LineHeight(px) <= boxHeight || last) return {px / pixelsPerUnit, lines};
    }
    size = StepDown(size);
  }
}

}  // namespace engine
