#include "frontend/sdl/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sdlfront {

using engine::DrawItem;

namespace {
constexpr float kSteps = 4;        // sub-pixel places per pixel
constexpr int kPad = 2;            // pixels around a shape's box in its texture: the soft edge and more
constexpr long kKeepFrames = 600;  // an entry unused this long is dropped
constexpr long kSweepEvery = 120;
constexpr long kKeepOnce = 10;       // and one used in a single frame (a size in a tween) this long
constexpr long kSweepOnceEvery = 10;
constexpr size_t kCrowded = 4000;  // with this many, entries the last frame did not use go at once

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Pixel `top` (ARGB, plain colour) laid over `under`, rounded as SDL's blitter blends onto an
// opaque pixel.
Uint32 Over(Uint32 under, Uint32 top) {
  const Uint32 a = top >> 24, b = under >> 24;
  if (a == 255 || b == 0) return top;
  if (a == 0) return under;
  Uint32 out = 0;
  if (b == 255) {
    for (int shift = 0; shift < 24; shift += 8)
      out |= ((((top >> shift) & 255) * a >> 8) + (((under >> shift) & 255) * (255 - a) >> 8)) << shift;
    return out | 0xFF000000u;
  }
  const Uint32 alpha = a + b * (255 - a) / 255;
  for (int shift = 0; shift < 24; shift += 8) {
    const Uint32 sum = ((top >> shift) & 255) * a + ((under >> shift) & 255) * b * (255 - a) / 255;
    out |= std::min<Uint32>(255, (sum + alpha / 2) / alpha) << shift;
  }
  return out | alpha << 24;
}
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

ShapeCache::ShapeCache(SDL_Renderer* renderer, long splitAbove)
    : renderer_(renderer), splitAbove_(splitAbove), painter_(renderer) {}

ShapeCache::~ShapeCache() {
  for (auto& [key, entry] : entries_) Free(entry);
  if (white_) SDL_DestroyTexture(white_);
}

void ShapeCache::Free(Entry& entry) {
  for (const Part& p : entry.parts)
    if (p.texture) SDL_DestroyTexture(p.texture);
  entry.parts.clear();
}

size_t ShapeCache::textures() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e.second.parts.empty(); }));
}

void ShapeCache::Paint(const DrawItem& item, const engine::PixelBox& at, float scale) {
  if (at.width <= 0 || at.height <= 0) return;
  // The shape's centre on the quarter pixel.
  const float qx = std::round(at.cx * kSteps) / kSteps, qy = std::round(at.cy * kSteps) / kSteps;
  const float ix = std::floor(qx), iy = std::floor(qy);
  Key key{item.kind, at.width, at.height, at.degrees, item.radius * scale, item.outlineWidth * scale, qx - ix, qy - iy,
          ToSdl(item.fill), ToSdl(item.outline), item.figure.get()};
  auto [it, fresh] = entries_.try_emplace(key);
  Entry& entry = it->second;
  if (fresh) entry.figure = item.figure;
  if (entry.lastUsed != frame_ || fresh) ++entry.frames;
  entry.lastUsed = frame_;
  if (entry.parts.empty()) Rasterise(entry, item, at, scale, key.fx, key.fy);
  if (entry.parts.empty()) {  // no texture could be made: drawn straight
    vertices_ += painter_.Paint(item, {qx, qy, at.width, at.height, at.degrees}, scale);
    return;
  }
  for (const Part& p : entry.parts) {
    SDL_Rect dest{static_cast<int>(ix) + p.at.x, static_cast<int>(iy) + p.at.y, p.at.w, p.at.h};
    if (p.texture) {
      SDL_RenderCopy(renderer_, p.texture, nullptr, &dest);
    } else {
      // Cut to the clip first: SDL's software renderer would shrink a stretched pixel's source to
      // nothing when it cuts the copy itself.
      SDL_Rect clip;
      SDL_RenderGetClipRect(renderer_, &clip);
      if (SDL_RenderIsClipEnabled(renderer_) && !SDL_IntersectRect(&dest, &clip, &dest)) continue;
      SDL_SetTextureColorMod(white_, entry.inside.r, entry.inside.g, entry.inside.b);
      SDL_RenderCopy(renderer_, white_, nullptr, &dest);
    }
    ++copies_;
    vertices_ += 4;
  }
}

// Each piece is rasterised alone onto transparent pixels, which then hold its colour and coverage;
// the pieces are laid over one another in order, as SDL would blend them onto a target.
void ShapeCache::Compose(const SDL_Rect& window) {
  const size_t size = static_cast<size_t>(window.w) * window.h;
  picture_.assign(size, 0);
  if (layer_.size() < size) layer_.assign(size, 0);  // all transparent again after each piece
  const SDL_Point origin{window.x, window.y};
  for (size_t i = 0; i < mesh_.pieces(); ++i) {
    if (i == 0) {  // onto nothing: its pixels as they are
      ShapePainter::RasterisePiece(mesh_, i, picture_.data(), window.w, window.h, origin);
      continue;
    }
    SDL_Rect r = ShapePainter::RasterisePiece(mesh_, i, layer_.data(), window.w, window.h, origin);
    if (!SDL_IntersectRect(&r, &window, &r)) continue;
    for (int y = r.y; y < r.y + r.h; ++y) {
      const size_t row = static_cast<size_t>(y - window.y) * window.w + (r.x - window.x);
      Uint32* layer = &layer_[row];
      Uint32* out = &picture_[row];
      for (int x = 0; x < r.w; ++x) {
        out[x] = Over(out[x], layer[x]);
        layer[x] = 0;
      }
    }
  }
}

SDL_Texture* ShapeCache::Upload(const Uint32* pixels, int w, int h) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels, w * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Rect ShapeCache::Inside(const DrawItem& item, const engine::PixelBox& at, float scale, float cx, float cy) const {
  // An opaque fill, laid last (over its outline's band, if any).
  if (item.kind != DrawItem::Kind::Box || item.figure || at.degrees != 0 || engine::ToRgba8(item.fill).a != 255 ||
      mesh_.pieces() == 0 || mesh_.pieces() > 2)
    return {};
  // Its outline, its corners' roundness and soft edges stay in the edges' textures, with room to
  // spare.
  const float shorter = std::min(at.width, at.height);
  const bool outlined = mesh_.pieces() == 2;
  const float margin = std::min(item.radius * scale, shorter / 2) +
                       (outlined ? std::min(item.outlineWidth * scale, shorter / 2) : 0) + 3;
  const int x0 = static_cast<int>(std::ceil(cx - at.width / 2 + margin));
  const int y0 = static_cast<int>(std::ceil(cy - at.height / 2 + margin));
  const int x1 = static_cast<int>(std::floor(cx + at.width / 2 - margin));
  const int y1 = static_cast<int>(std::floor(cy + at.height / 2 - margin));
  if (x1 - x0 < 16 || y1 - y0 < 16) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// The edges around `inside` (above, below, left and right of it) rasterised into textures of
// their own, by the same rules and from the same mesh as the whole would be.
bool ShapeCache::Split(Entry& entry, const SDL_Rect& inside, engine::Color fill, int halfW, int halfH, int w, int h) {
  if (!white_) {
    const Uint32 white = 0xFFFFFFFFu;
    white_ = Upload(&white, 1, 1);  // blended as the whole texture's opaque pixels would be
    if (!white_) return false;
  }
  const int x1 = inside.x + inside.w, y1 = inside.y + inside.h;
  const SDL_Rect edges[4] = {{0, 0, w, inside.y}, {0, y1, w, h - y1}, {0, inside.y, inside.x, inside.h},
                             {x1, inside.y, w - x1, inside.h}};
  for (const SDL_Rect& e : edges) {
    if (e.w <= 0 || e.h <= 0) continue;
    Compose(e);
    SDL_Texture* texture = Upload(picture_.data(), e.w, e.h);
    if (!texture) {
      Free(entry);
      return false;
    }
    entry.parts.push_back({texture, {e.x - halfW, e.y - halfH, e.w, e.h}});
  }
  const engine::Rgba8 c = engine::ToRgba8(fill);
  entry.inside = {c.r, c.g, c.b, 255};
  entry.parts.push_back({nullptr, {inside.x - halfW, inside.y - halfH, inside.w, inside.h}});
  ++renders_;
  return true;
}

void ShapeCache::Rasterise(Entry& entry, const DrawItem& item, const engine::PixelBox& at, float scale, float fx, float fy) {
  // Room for the box however it is turned, its soft edge, and the sub-pixel offset.
  const float rad = at.degrees * 3.14159265f / 180, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
  const int halfW = static_cast<int>(std::ceil((at.width * c + at.height * s) / 2)) + kPad;
  const int halfH = static_cast<int>(std::ceil((at.width * s + at.height * c) / 2)) + kPad;
  const int w = 2 * halfW + 1, h = 2 * halfH + 1;
  engine::BuildShapeMesh(mesh_, item, {halfW + fx, halfH + fy, at.width, at.height, at.degrees}, scale);
  if (static_cast<long>(w) * h > splitAbove_) {
    const SDL_Rect inside = Inside(item, at, scale, halfW + fx, halfH + fy);
    if (inside.w > 0 && Split(entry, inside, item.fill, halfW, halfH, w, h)) return;
  }
  Compose({0, 0, w, h});
  SDL_Texture* texture = Upload(picture_.data(), w, h);
  if (!texture) return;
  entry.parts.push_back({texture, {-halfW, -halfH, w, h}});
  ++renders_;
}

void ShapeCache::EndFrame() {
  ++frame_;
  const bool crowded = entries_.size() > kCrowded;
  if (!crowded && frame_ % kSweepOnceEvery != 0) return;
  const bool sweep = frame_ % kSweepEvery == 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    const long idle = frame_ - it->second.lastUsed;
    const bool drop = crowded ? idle > 1
                              : (it->second.frames == 1 && idle > kKeepOnce) || (sweep && idle > kKeepFrames);
    if (drop) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sdlfront
