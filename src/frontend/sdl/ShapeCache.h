// Shapes that repeat are rasterised once and blitted after: the second time a shape is asked for
// with the same look (kind, size, radius, outline, colours, figure, rotation) at the same
// quarter-pixel offset, the ShapePainter draws it offscreen into a texture of its own, and from
// then on it costs one textured quad. The offscreen drawing is done twice, over black and over
// white, with SDL's software renderer: the two give each pixel's coverage and colour exactly as
// drawing straight onto a background would, soft edges and overlapping pieces included. A shape seen only once (a size in the middle of a tween) is drawn
// directly, as rasterising it into a texture would cost more than it saves. Every shape lands on
// the quarter pixel, cached or not, so the picture does not depend on what the cache holds.
//
// Owned by one SdlPainter; the textures belong to the cache and live until EndFrame evicts those
// unused for a while, and the offscreen surface and its renderer too. The SDL_Renderer must
// outlive it. Main thread only.
#pragma once
#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/DrawList.h"
#include "frontend/sdl/ShapePainter.h"

namespace sdlfront {

class ShapeCache {
 public:
  explicit ShapeCache(SDL_Renderer* renderer);
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // Paints a Box, Ellipse or Figure item at `box` (see ShapePainter::Paint).
  void Paint(const engine::DrawItem& item, const Box& box, float scale);
  // Call once per painted frame.
  void EndFrame();

  // What was handed to the renderer since the cache was made: draw calls and vertices (a quad is
  // four); the offscreen drawing of new textures is the CPU's and not counted.
  long calls() const { return copies_ + painter_.calls(); }
  long vertices() const { return vertices_; }
  // Shapes rasterised into textures since the cache was made, and textures held now.
  long renderCount() const { return renders_; }
  size_t textures() const;

 private:
  // Everything that decides a shape's pixels, in pixels.
  struct Key {
    engine::DrawItem::Kind kind;
    float width, height, degrees, radius, outlineWidth, fx, fy;
    SDL_Color fill, outline;
    const engine::Figure* figure;
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::shared_ptr<const engine::Figure> figure;  // kept, so that its address names it
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the texture's
    int left = 0, top = 0;      // from the shape's whole-pixel place to the texture's corner
    long lastUsed = 0;
  };
  void Rasterise(Entry& entry, const engine::DrawItem& item, const Box& box, float scale, float fx, float fy);
  bool Scratch(int width, int height);

  SDL_Renderer* renderer_;
  ShapePainter painter_;
  SDL_Surface* scratch_ = nullptr;  // opaque, drawn over in black and then in white
  SDL_Renderer* scratchRenderer_ = nullptr;
  std::unique_ptr<ShapePainter> scratchPainter_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  long frame_ = 0, renders_ = 0, copies_ = 0, vertices_ = 0;
};

}  // namespace sdlfront
