#include "frontend/sdl/FontFinder.h"

namespace sdlfront {

// The page preloads its cut-down fonts here (CMakeLists.txt, the web page's files).
const FontFiles& FindFonts() {
  static const FontFiles fonts{"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf"};
  return fonts;
}

}  // namespace sdlfront
