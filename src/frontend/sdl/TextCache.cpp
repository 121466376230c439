#include "frontend/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace sdlfront {

namespace {
constexpr int kMinSize = 6;          // smaller text is not drawn, nor shrunk below
constexpr float kShrinkStep = 0.92f; // text that does not fit tries again this much smaller
constexpr float kSqueezedWidth = 0.9f;  // share of its box that wrapped or shrunk text may use
constexpr long kKeepFrames = 600;    // a run unused this long is dropped
constexpr long kSweepEvery = 120;
constexpr size_t kCrowded = 1500;    // with this many runs, those the last frame did not draw go at once
constexpr SDL_Color kWhite{255, 255, 255, 255};

int StepDown(int size) { return std::min(size - 1, static_cast<int>(std::floor(size * kShrinkStep))); }
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontFiles fonts) : renderer_(renderer), fonts_(std::move(fonts)) {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) {
    engine::Log(std::string("Text is not drawn: SDL_ttf did not start: ") + TTF_GetError());
    fontMissing_ = true;
  }
}

TextCache::~TextCache() {
  for (auto& [key, entry] : runs_) SDL_DestroyTexture(entry.run.texture);
  for (auto& [key, font] : opened_) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::Font(bool bold, int size) {
  if (fontMissing_) return nullptr;
  auto key = std::make_pair(bold, size);
  if (auto it = opened_.find(key); it != opened_.end()) return it->second;
  const std::string& path = bold ? fonts_.bold : fonts_.regular;
  TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
  if (!font) {
    engine::Log(path.empty() ? std::string("Text is not drawn: DejaVu Sans was not found (install fonts-dejavu-core)")
                             : "Text is not drawn: cannot open the font " + path + ": " + TTF_GetError());
    fontMissing_ = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  opened_[key] = font;
  return font;
}

const TextRun* TextCache::Get(const std::string& text, float pixelSize, bool bold, engine::TextAlign align,
                              float maxWidth, float maxHeight) {
  int size = static_cast<int>(std::lround(pixelSize));
  if (text.empty() || size < kMinSize || fontMissing_) return nullptr;
  int w = maxWidth > 0 ? static_cast<int>(maxWidth) : 0;
  int h = maxHeight > 0 ? static_cast<int>(maxHeight) : 0;
  std::string key = text;
  key += '\x1f';
  key += std::to_string(size) + (bold ? "b" : "r") + std::to_string(static_cast<int>(align)) + ":" +
         std::to_string(w) + "x" + std::to_string(h);
  auto it = runs_.find(key);
  if (it == runs_.end()) {
    TextRun run = Render(text, size, bold, align, w, h);
    if (!run.texture) return nullptr;
    it = runs_.emplace(std::move(key), Entry{run, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return &it->second.run;
}

TextRun TextCache::Render(const std::string& text, int size, bool bold, engine::TextAlign align, int maxWidth,
                          int maxHeight) {
  const bool canWrap = text.find(' ') != std::string::npos;
  int width = maxWidth;  // narrowed once the text turns out too wide, so squeezed text keeps off the edges
  for (;;) {
    TTF_Font* font = Font(bold, size);
    if (!font) return {};
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    bool last = StepDown(size) < kMinSize;
    if (maxWidth <= 0 || w <= width || (last && !canWrap))
      return FromSurface(TTF_RenderUTF8_Blended(font, text.c_str(), kWhite), font, false);
    width = std::min(width, static_cast<int>(maxWidth * kSqueezedWidth));
    if (canWrap) {
      TTF_SetFontWrappedAlign(font, align == engine::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                    : align == engine::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_CENTER);
      SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kWhite, static_cast<Uint32>(width));
      if (s && (maxHeight <= 0 || s->h <= maxHeight || last)) return FromSurface(s, font, true);
      SDL_FreeSurface(s);
    }
    size = StepDown(size);
  }
}

TextRun TextCache::FromSurface(SDL_Surface* surface, TTF_Font* font, bool wrapped) {
  if (!surface) return {};
  TextRun run;
  run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  run.width = surface->w;
  run.height = surface->h;
  SDL_FreeSurface(surface);
  if (!run.texture) return {};
  ++renders_;
  SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
  run.ascent = TTF_FontAscent(font);
  int minx, maxx, miny, maxy, advance;
  run.capHeight = TTF_GlyphMetrics32(font, 'H', &minx, &maxx, &miny, &maxy, &advance) == 0 ? maxy : run.ascent * 3 / 4;
  run.wrapped = wrapped;
  return run;
}

void TextCache::EndFrame() {
  const bool crowded = runs_.size() > kCrowded;
  ++frame_;
  if (frame_ % kSweepEvery != 0 && !crowded) return;
  const long keep = crowded ? 1 : kKeepFrames;  // crowded: keep only what the last frame drew
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (frame_ - it->second.lastUsed > keep) {
      SDL_DestroyTexture(it->second.run.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sdlfront
