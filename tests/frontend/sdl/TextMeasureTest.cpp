// The layout checks' text measure agrees with the font the painter draws with.
#include "engine/TextMeasure.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "frontend/sdl/FontFinder.h"

namespace {

TEST(TextMeasureTest, AgreesWithThePaintersFontWithinAFewPerCent) {
  // The font library must be running before a font is opened, and the fonts closed before it
  // quits.
  ASSERT_EQ(TTF_Init(), 0);
  const sdlfront::FontFiles& fonts = sdlfront::FindFonts();
  for (bool bold : {false, true}) {
    TTF_Font* font = TTF_OpenFont((bold ? fonts.bold : fonts.regular).c_str(), 100);
    ASSERT_NE(font, nullptr);
    for (const char* text : {"CONTINUE", "NEXT PUZZLE", "Puzzle 5", "100%", "W", "Heap, like the one you jump into"}) {
      int w = 0, h = 0;
      TTF_SizeUTF8(font, text, &w, &h);
      // The slack is 3% plus one pixel: a run 400 wide may differ by 13, while the extra pixel
      // absorbs rounding on a single letter.
      EXPECT_NEAR(engine::TextMeasure::Width(text, 100, bold), w, w * 0.03 + 1) << text << (bold ? " bold" : "");
      EXPECT_NEAR(engine::TextMeasure::LineHeight(100), h, 2) << text;
    }
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
