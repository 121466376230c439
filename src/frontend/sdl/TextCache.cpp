/*
 * Renders each text once per size and weight and keeps it as a white coverage picture, from which
 * textures are tinted per colour. Get finds or renders a run, opening its font on first use, and
 * stamps it with the current frame; Texture then gives the run in a colour. EndFrame advances the
 * frame count that the stamps are measured against and frees runs left idle, so pointers from Get
 * and Texture should not be kept past it.
 */
#include "frontend/sdl/TextCache.h"

#include <algorithm>

#include "engine/Log.h"

namespace sdlfront {

namespace {
constexpr long kKeepFrames = 600;    // a run unused this long is dropped
constexpr long kSweepEvery = 120;
constexpr size_t kCrowded = 1500;    // with this many runs, those the last frame did not draw go at once
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr size_t kMostTints = 4;     // colours kept per run; the one used longest ago goes first
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontFiles fonts) : renderer_(renderer), fonts_(std::move(fonts)) {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) {
    engine::Log(std::string("Text is not drawn: SDL_ttf did not start: ") + TTF_GetError());
    fontMissing_ = true;
  }
}

TextCache::~TextCache() {
  for (auto& [key, entry] : runs_) Free(entry.run);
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
    // One failure stops all later text in both weights, which also keeps the message from being
    // logged again.
    fontMissing_ = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  opened_[key] = font;
  return font;
}

TextRun* TextCache::Get(const std::string& text, int size, bool bold) {
  if (text.empty() || size < 1 || fontMissing_) return nullptr;
  std::string key = text;
  // The separator keeps text and size apart: without it, "A1" at size 2 and "A" at size 12 would
  // both give "A12r".
  key += '\x1f';
  key += std::to_string(size) + (bold ? "b" : "r");
  auto it = runs_.find(key);
  if (it == runs_.end()) {
    TextRun run = Render(text, size, bold);
    // A failed render is not stored, so the next Get tries again.
    if (!run.coverage) return nullptr;
    it = runs_.emplace(std::move(key), Entry{run, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return &it->second.run;
}

TextRun TextCache::Render(const std::string& text, int size, bool bold) {
  TTF_Font* font = Font(bold, size);
  if (!font) return {};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), kWhite);
  if (!surface) return {};
  TextRun run;
  run.coverage = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  run.width = surface->w;
  run.height = surface->h;
  SDL_FreeSurface(surface);
  if (!run.coverage) return {};
  ++renders_;
  run.ascent = TTF_FontAscent(font);
  return run;
}

SDL_Texture* TextCache::Texture(TextRun& run, SDL_Color color) {
  // Alpha is left out, so colours that differ only in it share one texture.
  const Uint32 rgb = static_cast<Uint32>(color.r) << 16 | static_cast<Uint32>(color.g) << 8 | color.b;
  auto& tints = run.tints;
  for (size_t i = 0; i < tints.size(); ++i)
    if (tints[i].rgb == rgb) {
      // A hit moves to the back, which keeps the front the longest unused: with A, B, C, D held,
      // asking for B gives A, C, D, B, and a new E then drops A.
      std::rotate(tints.begin() + static_cast<long>(i), tints.begin() + static_cast<long>(i) + 1, tints.end());
      return tints.back().texture;
    }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, run.width, run.height);
  if (!texture) return nullptr;
  std::vector<Uint32> pixels(static_cast<size_t>(run.width) * run.height);
  for (int y = 0; y < run.height; ++y) {
    const Uint32* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(run.coverage->pixels) + y * run.coverage->pitch);
    Uint32* out = &pixels[static_cast<size_t>(y) * run.width];
    // Only the coverage's alpha is kept; the colour replaces its white. Rows are read by the
    // surface's pitch, which may be wider than the run.
    for (int x = 0; x < run.width; ++x) out[x] = (in[x] & 0xFF000000u) | rgb;
  }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), run.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (tints.size() >= kMostTints) {
    SDL_DestroyTexture(tints.front().texture);
    tints.erase(tints.begin());
  }
  tints.push_back({rgb, texture});
  return texture;
}

void TextCache::Free(TextRun& run) {
  for (const TextRun::Tint& t : run.tints) SDL_DestroyTexture(t.texture);
  run.tints.clear();
  SDL_FreeSurface(run.coverage);
  run.coverage = nullptr;
}

void TextCache::EndFrame() {
  const bool crowded = runs_.size() > kCrowded;
  ++frame_;
  if (frame_ % kSweepEvery != 0 && !crowded) return;
  // The count has already moved on, so a run drawn in the frame just ended is 1 old and stays even
  // when crowded. Otherwise a run last used at frame 10 survives the sweep at 600 (590 idle) and
  // goes at 720.
  const long keep = crowded ? 1 : kKeepFrames;  // crowded: keep only what the last frame drew
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (frame_ - it->second.lastUsed > keep) {
      Free(it->second.run);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sdlfront
