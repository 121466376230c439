// The TrueType files text is drawn with (DejaVu Sans, regular and bold). On the desktop they are
// found through fontconfig (FontFinder.cpp), so no system path is written in the program; in the
// browser they are the files bundled with the page (BrowserFonts.cpp). Each build compiles one of
// the two. A path is empty when no such font was found; callers say so and draw no text.
#pragma once
#include <string>

namespace sdlfront {

struct FontFiles {
  std::string regular, bold;
};

// Looked up once and remembered; main thread.
const FontFiles& FindFonts();

}  // namespace sdlfront
