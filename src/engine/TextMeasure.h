// How much room a label takes in the game's face (DejaVu Sans, regular and bold), from the face's
// own advance widths, and how a label is fitted into its box: the one measure of text, the same on
// every platform, that needs no font file. The frame builder fits every label with it, so the draw
// list carries each run's final size and its lines and a painter only draws lines at a size; the
// SDL painter's test holds the measure within a few per cent of the font it draws with. Pure
// functions; any thread.
#pragma once
#include <string>
#include <vector>

namespace engine {

struct FittedText {
  float fontSize = 0;              // 0: too small to read, not shown
  std::vector<std::string> lines;  // top first
};

struct TextMeasure {
  // The width of `text` on one line at `fontSize`. Characters outside ASCII count as a wide capital.
  static float Width(const std::string& text, float fontSize, bool bold);
  // The height of one line at `fontSize`, the face's ascent and its capitals' height.
  static float LineHeight(float fontSize);
  static float Ascent(float fontSize);
  static float CapHeight(float fontSize);
  // `text` wrapped at spaces into `maxWidth`; a word wider than that on its own still takes a line.
  static std::vector<std::string> Wrap(const std::string& text, float fontSize, bool bold, float maxWidth);
  // How many lines Wrap makes (at least one), and the widest one's width through `widest`.
  static int Lines(const std::string& text, float fontSize, bool bold, float maxWidth, float* widest = nullptr);
  // `text` at `fontSize` fitted into maxWidth x maxHeight (0: unbounded), measured in output
  // pixels (`pixelsPerUnit` of them per unit), where text is drawn at whole pixel sizes: text too
  // wide for its box wraps at spaces into 90 % of its width and shrinks in 0.92 steps until it fits,
  // never below 6 pixels; text smaller than that is not shown.
  static FittedText Fit(const std::string& text, float fontSize, bool bold, float maxWidth, float maxHeight,
                        float pixelsPerUnit);
};

}  // namespace engine
