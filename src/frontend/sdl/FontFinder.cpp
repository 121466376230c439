#include "frontend/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

namespace sdlfront {

namespace {
// The file fontconfig matches for the pattern, if its family is the one asked for: a stand-in
// face would lay the game's text out differently.
std::string Match(const char* pattern) {
  std::string path;
  FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!want) return path;
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result;
  if (FcPattern* found = FcFontMatch(nullptr, want, &result)) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string(reinterpret_cast<char*>(family)) == "DejaVu Sans")
      path = reinterpret_cast<char*>(file);
    FcPatternDestroy(found);
  }
  FcPatternDestroy(want);
  return path;
}
}  // namespace

const FontFiles& FindFonts() {
  static const FontFiles fonts = [] {
    FontFiles f;
    if (!FcInit()) return f;
    f.regular = Match("DejaVu Sans:style=Book");
    f.bold = Match("DejaVu Sans:style=Bold");
    return f;
  }();
  return fonts;
}

}  // namespace sdlfront
