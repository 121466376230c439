// The SDL front end's painter (engine/Painter.h): paints a DrawList with an SDL_Renderer, canvas
// units mapped to pixels through the list's letterbox. Shapes come from the ShapeCache and text
// from the TextCache, so a settled frame is mostly textured quads. It repaints only what changed:
// every item's pixels are bounded, the items that came, went or changed since the last painted
// list mark their bounds as damaged, and only the damaged rectangles are cleared and painted
// again, with every item that touches them in paint order. A changed background, letterbox or
// paint order repaints the whole output, and so does the first frame after Forget.
//
// Repainting a part needs the rest of the picture kept. A Surface output (an offscreen frame) keeps
// it; a Window output does not (a back buffer is undefined after a present), so there the painter
// paints into a texture of the output's size and copies it to the window after each frame (or
// paints everything each frame when the renderer has no render targets).
//
// The SDL_Renderer belongs to the caller and must outlive the painter; the caches, the picture
// texture and the last list belong to it. Main thread; it does not present.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/Painter.h"
#include "frontend/sdl/ShapeCache.h"
#include "frontend/sdl/TextCache.h"

namespace sdlfront {

class SdlPainter : public engine::Painter {
 public:
  enum class Output { Window, Surface };
  SdlPainter(SDL_Renderer* renderer, Output output, FontFiles fonts = FindFonts());
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  engine::PixelSize outputSize() const override;
  bool Paint(const engine::DrawList& frame) override;
  void Forget() override { painted_ = false; }

  // What the last painted frame cost: draw calls and vertices handed to SDL (as a GL renderer
  // submits them: a quad is four, a mesh one per index), and output pixels repainted.
  struct Stats {
    long calls = 0, vertices = 0, pixels = 0;
  };
  const Stats& lastFrame() const { return stats_; }
  const TextCache& text() const { return text_; }
  const ShapeCache& shapes() const { return shapes_; }

 private:
  // One drawable item (a text item: one of its lines) as placed on the output.
  struct Placed {
    size_t item;
    uint64_t digest;  // its look, place and clip
    SDL_Rect bounds;  // every pixel it may touch, inside its clip
    SDL_Rect clip;
    TextRun* run = nullptr;  // Text: one line's run and where it goes
    SDL_Rect dest{};
  };
  void Place(const engine::DrawList& frame, std::vector<Placed>& out);
  std::vector<SDL_Rect> Damage() const;
  void PaintRegion(const engine::DrawList& frame, const SDL_Rect& region);
  void PaintItem(const engine::DrawItem& item, const Placed& placed, const engine::Letterbox& box);
  bool UsePicture(int width, int height);
  void Fill(const SDL_Rect& r, engine::Color c);
  void Clear(engine::Color c);  // the whole output

  SDL_Renderer* renderer_;
  Output output_;
  ShapeCache shapes_;
  TextCache text_;
  SDL_Texture* picture_ = nullptr;  // Window output: the frame kept between presents
  int pictureWidth_ = 0, pictureHeight_ = 0;
  engine::DrawList last_;
  std::vector<Placed> lastPlaced_, placed_;
  bool painted_ = false;
  bool started_ = false;  // a frame was painted
  Stats stats_;
  long calls_ = 0, vertices_ = 0;  // this frame's copies and fills, beside the caches' own counts
};

}  // namespace sdlfront
