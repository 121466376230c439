// Shapes are rasterised once and blitted after: the first time a shape is asked for with a look
// (kind, size, radius, outline, colours, figure, rotation) at a quarter-pixel offset, the
// engine's mesh of it (BuildShapeMesh) is rasterised in memory into a texture of its own, and from
// then on it costs one textured quad. Each piece of the mesh (a fill, an outline band) is rasterised alone onto
// transparent pixels, unblended and by the rules of SDL's software renderer, so they hold its
// colour and coverage as SDL computes them, and the pieces are laid over one another as SDL would
// blend them: the texture blitted onto a background gives the pixels drawing straight onto it
// would, soft edges and overlapping pieces included. Every shape lands on the quarter pixel, so the picture
// does not depend on what the cache holds; a shape is drawn straight only when no texture can be
// made. A large box with an opaque fill (a panel, the ground) keeps only its edges as textures,
// rasterised the same way, and its inside, where every pixel is its colour, is filled: a first
// frame then rasterises and uploads a few strips instead of a screenful of pixels.
//
// Owned by one SdlPainter; the textures belong to the cache and live until EndFrame evicts those
// unused for a while (soon for a shape used in a single frame, such as a size in the middle of a
// tween), and its pixel buffers too. The SDL_Renderer must outlive it. Main
// thread only.
#pragma once
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "frontend/sdl/ShapePainter.h"

namespace sdlfront {

class ShapeCache {
 public:
  // Boxes whose texture would hold more than `splitAbove` pixels keep only their edges in textures.
  explicit ShapeCache(SDL_Renderer* renderer, long splitAbove = kSplitAbove);
  static constexpr long kSplitAbove = 128 * 128;
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // Paints a Box, Ellipse or Figure item at `box` (see ShapePainter::Paint).
  void Paint(const engine::DrawItem& item, const engine::PixelBox& box, float scale);
  // Call once per painted frame.
  void EndFrame();

  // What was handed to the renderer since the cache was made: draw calls and vertices (a quad is
  // four); rasterising new textures is the CPU's and not counted.
  long calls() const { return copies_ + painter_.calls(); }
  long vertices() const { return vertices_; }
  // Shapes rasterised since the cache was made, and shapes held in textures now.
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
  // One quad of a shape: a texture, or the filled inside of a large box.
  struct Part {
    SDL_Texture* texture = nullptr;  // null: filled with the entry's colour
    SDL_Rect at{};                   // from the shape's whole-pixel place
  };
  struct Entry {
    std::shared_ptr<const engine::Figure> figure;  // kept, so that its address names it
    std::vector<Part> parts;                       // none until rasterised
    SDL_Color inside{};
    long lastUsed = 0;
    long frames = 0;  // how many frames used it
  };
  void Rasterise(Entry& entry, const engine::DrawItem& item, const engine::PixelBox& box, float scale, float fx, float fy);
  // The inside of a box with an opaque fill that only the fill's colour covers, in the texture's
  // pixels ((cx, cy) the shape's centre there); empty for any other shape.
  SDL_Rect Inside(const engine::DrawItem& item, const engine::PixelBox& box, float scale, float cx, float cy) const;
  bool Split(Entry& entry, const SDL_Rect& inside, engine::Color fill, int halfW, int halfH, int w, int h);
  // The mesh's pixels in `window` of its texture, into picture_.
  void Compose(const SDL_Rect& window);
  SDL_Texture* Upload(const Uint32* pixels, int w, int h);
  static void Free(Entry& entry);

  SDL_Renderer* renderer_;
  long splitAbove_;
  SDL_Texture* white_ = nullptr;  // one pixel, stretched and tinted for the inside of a split box
  ShapePainter painter_;
  engine::Mesh mesh_;  // the shape being rasterised
  std::vector<Uint32> layer_;    // transparent, where one piece of a shape is rasterised at a time
  std::vector<Uint32> picture_;  // the pieces laid over one another
  std::unordered_map<Key, Entry, KeyHash> entries_;
  long frame_ = 0, renders_ = 0, copies_ = 0, vertices_ = 0;
};

}  // namespace sdlfront
