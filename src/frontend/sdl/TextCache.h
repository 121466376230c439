// Text runs drawn with SDL_ttf (DejaVu Sans, regular and bold) once, as coverage, and made into a
// texture per colour they are shown in (the renderer fades them with alpha modulation), so a
// label is rendered once and then reused every frame whatever its colour, and is blitted without
// colour modulation, which SDL's software renderer does four times slower. Runs are rendered at the whole pixel size they are shown at and
// drawn unscaled: crisp, and the fast path of every SDL renderer. A run is one line at one size:
// the middle fitted the text already (the draw list's lines). Owned by one SdlPainter; the textures belong
// to the cache and live until EndFrame evicts runs unused for a while (at once when there are very
// many, as while a camera zooms through sizes). The SDL_Renderer must outlive the cache. Main
// thread only.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/sdl/FontFinder.h"

namespace sdlfront {

struct TextRun {
  SDL_Surface* coverage = nullptr;  // white, the glyphs' coverage in its alpha
  int width = 0, height = 0;      // pixels
  int ascent = 0;                 // of the font the run was drawn with: from its top to the baseline
  struct Tint {
    Uint32 rgb;
    SDL_Texture* texture;
  };
  std::vector<Tint> tints;  // the textures made of it, the most recently used last
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer, FontFiles fonts = FindFonts());
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The run for one line of `text` at `pixelSize`. Null for empty text, a size below one pixel, or
  // when no font could be opened.
  TextRun* Get(const std::string& text, int pixelSize, bool bold);
  // The texture of a run Get returned this frame in `color` (its alpha is left to the caller);
  // null when none could be made. It belongs to the cache and lives as long as the run.
  SDL_Texture* Texture(TextRun& run, SDL_Color color);
  // Call once per drawn frame.
  void EndFrame();

  // How many runs were rendered since the cache was made (cached lookups do not count).
  long renderCount() const { return renders_; }
  size_t size() const { return runs_.size(); }

 private:
  struct Entry {
    TextRun run;
    long lastUsed = 0;
  };
  static void Free(TextRun& run);
  TTF_Font* Font(bool bold, int size);
  TextRun Render(const std::string& text, int size, bool bold);

  SDL_Renderer* renderer_;
  FontFiles fonts_;
  bool ttfStarted_ = false;
  bool fontMissing_ = false;
  std::map<std::pair<bool, int>, TTF_Font*> opened_;
  std::unordered_map<std::string, Entry> runs_;
  long frame_ = 0;
  long renders_ = 0;
};

}  // namespace sdlfront
