/*
 * Turns a list of drawing items into pixels, repainting only the rectangles that differ from the
 * previous frame. Paint drives it: Place resolves items to pixel bounds, clips and digests, Damage
 * compares those with the previous frame's, and PaintRegion redraws each resulting rectangle from
 * the background up. Damage relies on the placed list, the previous one and the last frame all
 * belonging together, so Paint replaces them only after painting. Text runs fetched while placing
 * are used again while painting, within the same frame.
 */
#include "frontend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace sdlfront {

using engine::DrawItem;
using engine::DrawList;
using engine::Letterbox;

namespace {
constexpr size_t kMostRegions = 12;   // more damaged rectangles than this become one
constexpr double kWholeShare = 0.9;   // damage covering this share of the output repaints it all

// Rounds outward, so partly covered pixels count: x 2.3 with w 4.4 ends at 6.7 and gives x 2, w 5.
// Negative sizes become zero.
SDL_Rect Enclosing(float x, float y, float w, float h) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rectangles that do not meet give a zero-sized result, which Empty then recognises.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Whether two rectangles overlap or touch: merged, they cost less than apart.
bool Near(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// A running 64-bit hash. Each byte is xored in before the multiplication, so the order of the Mix
// and Add calls is part of the result.
struct Digest {
  uint64_t h = 1469598103934665603ull;
  void Mix(const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  // Hashes the raw bytes of v, so it suits only types without padding whose whole value lies in
  // those bytes; strings go through Mix.
  template <class T>
  void Add(const T& v) {
    Mix(&v, sizeof v);
  }
};

// Works in canvas units except for the clip. That is enough because Paint skips the comparison and
// repaints everything when the letterbox differs.
uint64_t DigestOf(const DrawItem& item, const SDL_Rect& clip) {
  Digest d;
  d.Add(static_cast<int>(item.kind));
  const float floats[] = {item.box.cx, item.box.cy, item.box.width, item.box.height, item.box.degrees,
                          item.fill.r, item.fill.g, item.fill.b, item.fill.a, item.outline.r, item.outline.g,
                          item.outline.b, item.outline.a, item.radius, item.outlineWidth, item.fontSize};
  d.Mix(floats, sizeof floats);
  // The figure counts by address, not content: an equal figure in a new object reads as a change,
  // and one edited in place does not.
  d.Add(item.figure.get());
  d.Mix(item.text.data(), item.text.size());
  d.Add(item.bold);
  d.Add(static_cast<int>(item.align));
  const int c[] = {clip.x, clip.y, clip.w, clip.h};
  d.Mix(c, sizeof c);
  return d.h;
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, Output output, FontFiles fonts)
    : renderer_(renderer), output_(output), shapes_(renderer), text_(renderer, std::move(fonts)) {}

SdlPainter::~SdlPainter() {
  if (picture_) SDL_DestroyTexture(picture_);
}

// Never less than 1 by 1, even if SDL reports a zero size.
engine::PixelSize SdlPainter::outputSize() const {
  int w = 1, h = 1;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {std::max(w, 1), std::max(h, 1)};
}

// Keeps the texture while the size stays the same. A new one holds no earlier frame, so painted_
// is cleared to force a whole repaint. False means no picture could be made; the next call tries
// again.
bool SdlPainter::UsePicture(int width, int height) {
  if (picture_ && pictureWidth_ == width && pictureHeight_ == height) return true;
  if (picture_) SDL_DestroyTexture(picture_);
  painted_ = false;
  picture_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE
                 ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)
                 : nullptr;
  pictureWidth_ = width;
  pictureHeight_ = height;
  // Copying the picture must replace the window's pixels whatever alpha it holds.
  if (picture_) SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  return picture_ != nullptr;
}

void SdlPainter::Place(const DrawList& frame, std::vector<Placed>& out) {
  out.clear();
  const Letterbox& box = frame.letterbox;
  const SDL_Rect all{0, 0, box.outputWidth(), box.outputHeight()};
  SDL_Rect clip = all;
  const float scale = box.scale();
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const DrawItem& item = frame.items[i];
    if (item.kind == DrawItem::Kind::Clip) {
      engine::Vector2 tl = box.ToPixels({item.box.cx - item.box.width / 2, item.box.cy + item.box.height / 2});
      // A Clip item replaces the clip before it rather than narrowing it, and holds until the next
      // one. If it lies off the output, the items after it are skipped.
      clip = Intersect(all, Enclosing(tl.x, tl.y, item.box.width * scale, item.box.height * scale));
      continue;
    }
    if (Empty(clip)) continue;
    if (item.kind == DrawItem::Kind::Text) {
      // Each line at the item's size, its baseline through its point, aligned there.
      const int pixels = static_cast<int>(std::lround(item.fontSize * scale));
      for (size_t k = 0; k < item.lines.size(); ++k) {
        const engine::TextLine& line = item.lines[k];
        Placed l{i, DigestOf(item, clip) ^ (k * 0x9E3779B97F4A7C15ull), {}, clip};
        l.run = text_.Get(line.text, pixels, item.bold);
        if (!l.run) continue;
        engine::Vector2 at = box.ToPixels(line.at);
        // Centred unless the alignment says otherwise: a run 41 wide at x 100 starts at 79.5,
        // which rounds to 80.
        float x = at.x - l.run->width / 2.0f;
        if (item.align == engine::TextAlign::Left) x = at.x;
        if (item.align == engine::TextAlign::Right) x = at.x - l.run->width;
        // Whole pixels and the texture's own size: no resampling blur.
        l.dest = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(at.y)) - l.run->ascent, l.run->width,
                  l.run->height};
        l.bounds = Intersect(clip, l.dest);
        if (!Empty(l.bounds)) out.push_back(l);
      }
      continue;
    }
    Placed p{i, DigestOf(item, clip), {}, clip};
    engine::PixelBox b = engine::ToPixels(item.box, box);
    const float rad = b.degrees * 3.14159265f / 180, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    // Half the extent of the rotated box, plus 2 pixels a side that leave room for a mesh's soft
    // edge. A 40 by 10 box turned 90 degrees gets hw 7 and hh 22.
    const float hw = (b.width * c + b.height * s) / 2 + 2, hh = (b.width * s + b.height * c) / 2 + 2;
    p.bounds = Intersect(clip, Enclosing(b.cx - hw, b.cy - hh, 2 * hw, 2 * hh));
    if (!Empty(p.bounds)) out.push_back(p);
  }
}

// What changed between the last painted frame and this one: the bounds of the items that went
// and of those that came. The items both frames have must keep their order, or all is damaged.
std::vector<SDL_Rect> SdlPainter::Damage() const {
  const SDL_Rect all{0, 0, last_.letterbox.outputWidth(), last_.letterbox.outputHeight()};
  // Counting digests handles duplicates: with A A B before and A B now, one A and B are kept and
  // the other A's bounds are damaged.
  std::unordered_map<uint64_t, int> counts;
  for (const Placed& p : placed_) ++counts[p.digest];
  std::vector<SDL_Rect> changed;
  std::vector<uint64_t> keptBefore, keptNow;
  for (const Placed& p : lastPlaced_) {
    auto it = counts.find(p.digest);
    if (it != counts.end() && it->second > 0) {
      --it->second;
      keptBefore.push_back(p.digest);
    } else {
      changed.push_back(p.bounds);
    }
  }
  // The second pass matches against the kept items only, so both kept lists hold the same digests
  // and can differ only in order.
  counts.clear();
  for (uint64_t d : keptBefore) ++counts[d];
  for (const Placed& p : placed_) {
    auto it = counts.find(p.digest);
    if (it != counts.end() && it->second > 0) {
      --it->second;
      keptNow.push_back(p.digest);
    } else {
      changed.push_back(p.bounds);
    }
  }
  if (keptBefore != keptNow) return {all};

  std::vector<SDL_Rect> regions;
  for (SDL_Rect r : changed) {
    // A merged rectangle has grown and may now reach regions it missed, so the search restarts
    // until none is near. The regions therefore never overlap, and the area sum below counts no
    // pixel twice.
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < regions.size(); ++i)
        if (Near(r, regions[i])) {
          SDL_UnionRect(&r, &regions[i], &r);
          regions.erase(regions.begin() + static_cast<long>(i));
          merged = true;
          break;
        }
    }
    regions.push_back(r);
  }
  if (regions.size() > kMostRegions) {
    SDL_Rect u = regions[0];
    for (const SDL_Rect& r : regions) SDL_UnionRect(&u, &r, &u);
    regions = {u};
  }
  double area = 0;
  for (const SDL_Rect& r : regions) area += static_cast<double>(r.w) * r.h;
  // On a 1000 by 800 output, more than 720000 damaged pixels repaint everything. With no damage
  // the list is empty and nothing is redrawn.
  if (area > kWholeShare * all.w * all.h) return {all};
  return regions;
}

// Overwrites with an opaque colour, ignoring c's alpha, then leaves the draw blend mode at BLEND.
void SdlPainter::Fill(const SDL_Rect& r, engine::Color c) {
  if (Empty(r)) return;
  SDL_Color s = ToSdl({c.r, c.g, c.b, 1});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
  SDL_RenderFillRect(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ++calls_;
  vertices_ += 4;
}

// SDL_RenderClear ignores the clip rectangle, so this fits only a region that is the whole output.
void SdlPainter::Clear(engine::Color c) {
  SDL_Color s = ToSdl({c.r, c.g, c.b, 1});
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
  SDL_RenderClear(renderer_);
  ++calls_;
  vertices_ += 4;
}

void SdlPainter::PaintRegion(const DrawList& frame, const SDL_Rect& region) {
  const Letterbox& box = frame.letterbox;
  SDL_RenderSetClipRect(renderer_, &region);
  const int w = box.outputWidth(), h = box.outputHeight();
  // The canvas background, then the bars (if any) beside or above and below it. The whole picture
  // is cleared rather than filled: a clear needs no shader, so a first frame without bars links
  // one program fewer before it shows.
  if (region.x == 0 && region.y == 0 && region.w == w && region.h == h)
    Clear(frame.background);
  else
    Fill(region, frame.background);
  engine::PixelRect cf = box.canvasRect();
  SDL_Rect canvas = Enclosing(cf.x, cf.y, cf.w, cf.h);
  const int x0 = canvas.x, y0 = canvas.y, x1 = canvas.x + canvas.w, y1 = canvas.y + canvas.h;
  // With a 1000 by 600 output and a canvas from x 100 to 900, the side bars are 100 wide and the
  // other two have no height, so they are skipped.
  const SDL_Rect bars[4] = {{0, 0, x0, h}, {x1, 0, w - x1, h}, {0, 0, w, y0}, {0, y1, w, h - y1}};
  for (const SDL_Rect& b : bars)
    if (!Empty(b)) Fill(Intersect(region, b), frame.bars);
  // Tracks the clip last set here, so consecutive items sharing one do not set it again.
  SDL_Rect clip = region;
  for (const Placed& p : placed_) {
    if (Empty(Intersect(p.bounds, region))) continue;
    SDL_Rect c = Intersect(p.clip, region);
    if (!SDL_RectEquals(&c, &clip)) {
      clip = c;
      SDL_RenderSetClipRect(renderer_, &clip);
    }
    PaintItem(frame.items[p.item], p, box);
  }
}

void SdlPainter::PaintItem(const DrawItem& item, const Placed& placed, const Letterbox& box) {
  if (item.kind != DrawItem::Kind::Text) {
    shapes_.Paint(item, engine::ToPixels(item.box, box), box.scale());
    return;
  }
  SDL_Color c = ToSdl(item.fill);
  SDL_Texture* texture = text_.Texture(*placed.run, c);
  if (!texture) return;
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_RenderCopy(renderer_, texture, nullptr, &placed.dest);
  ++calls_;
  vertices_ += 4;
}

bool SdlPainter::Paint(const DrawList& frame) {
  const engine::PixelSize size{frame.letterbox.outputWidth(), frame.letterbox.outputHeight()};
  // The very first frame goes straight to the window: the picture kept for later frames' partial
  // repaints is made, and painted whole, with the next one, so the first frame does without it.
  const bool kept = output_ == Output::Surface || (started_ && UsePicture(size.width, size.height));
  // Tested after UsePicture, which may have just cleared painted_ because of a new texture.
  if (painted_ && kept && frame == last_) return false;
  // The counters run on across frames; the starting values are subtracted at the end to get this
  // frame's cost.
  const long calls0 = calls_ + shapes_.calls(), vertices0 = vertices_ + shapes_.vertices();

  Place(frame, placed_);
  const SDL_Rect all{0, 0, size.width, size.height};
  std::vector<SDL_Rect> regions;
  if (!painted_ || !kept || !(frame.letterbox == last_.letterbox) || !(frame.background == last_.background) ||
      !(frame.bars == last_.bars))
    regions = {all};
  else
    regions = Damage();

  if (output_ == Output::Window && kept) SDL_SetRenderTarget(renderer_, picture_);
  long pixels = 0;
  for (const SDL_Rect& r : regions) {
    PaintRegion(frame, r);
    pixels += static_cast<long>(r.w) * r.h;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (output_ == Output::Window && kept) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    ++calls_;
    vertices_ += 4;
  }
  // Both caches are told only after the last region, since painting still uses the runs fetched by
  // Place.
  text_.EndFrame();
  shapes_.EndFrame();

  last_ = frame;
  // The swap lets Place reuse the older list's storage. Run pointers in lastPlaced_ belong to a
  // past frame; Damage reads only digests and bounds from it.
  std::swap(lastPlaced_, placed_);
  painted_ = kept;  // what is painted onto holds this frame
  started_ = true;
  stats_ = {calls_ + shapes_.calls() - calls0, vertices_ + shapes_.vertices() - vertices0, pixels};
  return true;
}

}  // namespace sdlfront
