// What the middle asks of a platform's painter: paint one frame given as data (DrawList.h). The
// engine's FrameBuilder turns the current scene into that list, with every label fitted (its size
// and lines decided); the painter maps canvas units to pixels through the list's letterbox, draws
// shapes as the triangles BuildShapeMesh makes of them (ShapeMesh.h) and each text line at its
// size where the list puts it, and may keep whatever it likes between frames (rasterised shapes,
// text, the last picture) to paint the next one faster. src/frontend/template has one to start from.
//
// The slots:
//   outputSize  the output's size in pixels now, which the frame is laid out for;
//   Paint       paints the frame; returns false when it equals the last one painted and nothing
//               was touched (an unchanged frame costs nothing), true when the output changed;
//   Forget      the output lost its picture (a window was exposed or resized): the next Paint
//               paints everything.
//
// Owned by the platform; called on the main thread, once per frame, after Engine::Step.
#pragma once
#include "engine/DrawList.h"

namespace engine {

struct PixelSize {
  int width = 1, height = 1;
};

class Painter {
 public:
  virtual ~Painter() = default;
  virtual PixelSize outputSize() const = 0;
  virtual bool Paint(const DrawList& frame) = 0;
  virtual void Forget() = 0;
};

}  // namespace engine
