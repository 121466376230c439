/*
 * Adds up per-character advances from two fixed tables and scales the sum to the font size. Lines
 * wraps greedily on top of Width: it measures the line with the next word added and closes the
 * line when that is too wide. Nothing is kept between calls.
 */
#include "engine/TextMeasure.h"

#include <algorithm>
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
}  // namespace

float TextMeasure::Width(const std::string& text, float fontSize, bool bold) {
  const int* table = bold ? kBold : kRegular;
  long units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Codes 32 to 126 map to the 95 table entries 0 to 94.
    if (c >= 32 && c < 127) {
      units += table[c - 32];
    } else if (c >= 0xC0 || c < 0x80) {  // the lead byte of a character outside ASCII
      // Continuation bytes 0x80 to 0xBF add nothing, so a two-byte "é" counts once, as 1000 units.
      // Control characters also land here.
      units += kWide;
    }
  }
  // "Hi" in regular at size 20: (752 + 278) * 20 / 1000 = 20.6.
  return units * fontSize / 1000;
}

float TextMeasure::LineHeight(float fontSize) { return kLineHeight * fontSize; }

int TextMeasure::Lines(const std::string& text, float fontSize, bool bold, float maxWidth, float* widest) {
  std::istringstream words(text);
  std::string word, line;
  int lines = 0;
  float most = 0;
  auto close = [&] {
    // Makes the last call after the loop harmless when the text held no words.
    if (line.empty()) return;
    most = std::max(most, Width(line, fontSize, bold));
    ++lines;
    line.clear();
  };
  // Extraction splits at any white space, so a newline forces no break and a run of spaces counts
  // as one.
  while (words >> word) {
    std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && Width(longer, fontSize, bold) > maxWidth) {
      close();
      line = word;
    } else {
      line = longer;
    }
  }
  close();
  if (widest) *widest = most;
  // Blank text still takes one line, with a widest of 0.
  return std::max(lines, 1);
}

}  // namespace engine
