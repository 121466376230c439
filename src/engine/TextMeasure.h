// How much room a label takes in the game's face (DejaVu Sans, regular and bold), from the face's
// own advance widths: a deterministic measure that needs no font file, for layout checks and
// tests. The SDL painter draws with the same face; its test holds the two within a few per cent.
// Pure functions; any thread.
#pragma once
#include <string>

namespace engine {

struct TextMeasure {
  // The width of `text` on one line at `fontSize` (canvas units). Characters outside ASCII count
  // as a wide capital.
  static float Width(const std::string& text, float fontSize, bool bold);
  // The height of one line at `fontSize`, as the painter's font reports it.
  static float LineHeight(float fontSize);
  // How many lines `text` takes wrapped at spaces into `maxWidth`; a word wider than that on its
  // own still takes one line (and reports its width through `widest`, if given).
  static int Lines(const std::string& text, float fontSize, bool bold, float maxWidth, float* widest = nullptr);
};

}  // namespace engine
