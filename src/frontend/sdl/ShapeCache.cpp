#include "frontend/sdl/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace sdlfront {

using engine::DrawItem;

namespace {
constexpr float kSteps = 4;        // sub-pixel places per pixel
constexpr int kPad = 2;            // pixels around a shape's box in its texture: the soft edge and more
constexpr long kKeepFrames = 600;  // an entry unused this long is dropped
constexpr long kSweepEvery = 120;
constexpr size_t kCrowded = 4000;  // with this many, entries the last frame did not use go at once

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

bool ShapeCache::Key::operator==(const Key& o) const {
  return kind == o.kind && width == o.width && height == o.height && degrees == o.degrees && radius == o.radius &&
         outlineWidth == o.outlineWidth && fx == o.fx && fy == o.fy && SameColor(fill, o.fill) &&
         SameColor(outline, o.outline) && figure == o.figure;
}

size_t ShapeCache::KeyHash::operator()(const Key& k) const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  float floats[7] = {k.width, k.height, k.degrees, k.radius, k.outlineWidth, k.fx, k.fy};
  int kind = static_cast<int>(k.kind);
  mix(&kind, sizeof kind);
  mix(floats, sizeof floats);
  mix(&k.fill, sizeof k.fill);
  mix(&k.outline, sizeof k.outline);
  mix(&k.figure, sizeof k.figure);
  return static_cast<size_t>(h);
}

ShapeCache::ShapeCache(SDL_Renderer* renderer) : renderer_(renderer), painter_(renderer) {}

ShapeCache::~ShapeCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  scratchPainter_.reset();
  if (scratchRenderer_) SDL_DestroyRenderer(scratchRenderer_);
  if (scratch_) SDL_FreeSurface(scratch_);
}

bool ShapeCache::Scratch(int width, int height) {
  if (scratch_ && scratch_->w >= width && scratch_->h >= height) return true;
  scratchPainter_.reset();
  if (scratchRenderer_) SDL_DestroyRenderer(scratchRenderer_);
  if (scratch_) SDL_FreeSurface(scratch_);
  scratchRenderer_ = nullptr;
  const int w = std::max(width, scratch_ ? scratch_->w : 0), h = std::max(height, scratch_ ? scratch_->h : 0);
  scratch_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
  if (scratch_) scratchRenderer_ = SDL_CreateSoftwareRenderer(scratch_);
  if (!scratchRenderer_) return false;
  scratchPainter_ = std::make_unique<ShapePainter>(scratchRenderer_);
  return true;
}

size_t ShapeCache::textures() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.texture; }));
}

void ShapeCache::Paint(const DrawItem& item, const Box& at, float scale) {
  if (at.width <= 0 || at.height <= 0) return;
  // The shape's centre on the quarter pixel.
  const float qx = std::round(at.cx * kSteps) / kSteps, qy = std::round(at.cy * kSteps) / kSteps;
  const float ix = std::floor(qx), iy = std::floor(qy);
  Key key{item.kind, at.width, at.height, at.degrees, item.radius * scale, item.outlineWidth * scale, qx - ix, qy - iy,
          ToSdl(item.fill), ToSdl(item.outline), item.figure.get()};
  auto [it, fresh] = entries_.try_emplace(key);
  Entry& entry = it->second;
  entry.lastUsed = frame_;
  if (fresh) entry.figure = item.figure;
  if (!entry.texture && !fresh) Rasterise(entry, item, at, scale, key.fx, key.fy);
  if (!entry.texture) {
    vertices_ += painter_.Paint(item, {qx, qy, at.width, at.height, at.degrees}, scale);
    return;
  }
  SDL_Rect dest{static_cast<int>(ix) - entry.left, static_cast<int>(iy) - entry.top, entry.width, entry.height};
  SDL_RenderCopy(renderer_, entry.texture, nullptr, &dest);
  ++copies_;
  vertices_ += 4;
}

void ShapeCache::Rasterise(Entry& entry, const DrawItem& item, const Box& at, float scale, float fx, float fy) {
  // Room for the box however it is turned, its soft edge, and the sub-pixel offset.
  const float rad = at.degrees * 3.14159265f / 180, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
  const int halfW = static_cast<int>(std::ceil((at.width * c + at.height * s) / 2)) + kPad;
  const int halfH = static_cast<int>(std::ceil((at.width * s + at.height * c) / 2)) + kPad;
  const int w = 2 * halfW + 1, h = 2 * halfH + 1;
  if (!Scratch(w, h)) return;
  SDL_Surface* shape = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shape) return;
  const SDL_Rect area{0, 0, w, h};
  SDL_RenderSetClipRect(scratchRenderer_, &area);
  auto drawOver = [&](Uint8 ground) {
    SDL_SetRenderDrawBlendMode(scratchRenderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(scratchRenderer_, ground, ground, ground, 255);
    SDL_RenderFillRect(scratchRenderer_, &area);
    SDL_SetRenderDrawBlendMode(scratchRenderer_, SDL_BLENDMODE_BLEND);
    scratchPainter_->Paint(item, {halfW + fx, halfH + fy, at.width, at.height, at.degrees}, scale);
    SDL_RenderFlush(scratchRenderer_);
  };
  // Over black a pixel shows colour x coverage; over white that plus (1 - coverage) of white.
  drawOver(0);
  std::vector<Uint32> black(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::memcpy(&black[static_cast<size_t>(y) * w], static_cast<Uint8*>(scratch_->pixels) + y * scratch_->pitch, w * 4);
  drawOver(255);
  for (int y = 0; y < h; ++y) {
    const Uint32* white = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(scratch_->pixels) + y * scratch_->pitch);
    Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shape->pixels) + y * shape->pitch);
    for (int x = 0; x < w; ++x) {
      const Uint32 b = black[static_cast<size_t>(y) * w + x], wh = white[x];
      int alpha = 0, rgb[3];
      for (int k = 0; k < 3; ++k) {
        int bk = (b >> (16 - 8 * k)) & 255, wk = (wh >> (16 - 8 * k)) & 255;
        alpha = std::max(alpha, 255 - (wk - bk));
        rgb[k] = bk;
      }
      alpha = std::clamp(alpha, 0, 255);
      for (int& v : rgb) v = alpha > 0 ? std::min(255, (v * 255 + alpha / 2) / alpha) : 0;
      out[x] = static_cast<Uint32>(alpha) << 24 | static_cast<Uint32>(rgb[0]) << 16 | static_cast<Uint32>(rgb[1]) << 8 |
               static_cast<Uint32>(rgb[2]);
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, shape);
  SDL_FreeSurface(shape);
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  entry.texture = texture;
  entry.width = w;
  entry.height = h;
  entry.left = halfW;
  entry.top = halfH;
  ++renders_;
}

void ShapeCache::EndFrame() {
  const bool crowded = entries_.size() > kCrowded;
  ++frame_;
  if (frame_ % kSweepEvery != 0 && !crowded) return;
  const long keep = crowded ? 1 : kKeepFrames;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keep) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sdlfront
