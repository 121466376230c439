// How a Box, Ellipse or Figure item of the draw list becomes triangles: the one rule every painter
// draws shapes by. A box's fill is its rounded outline (its ellipse for an Ellipse item) inset by
// the outline band, the band the ring between the outline and that inset, each with a one-pixel
// soft edge (Mesh.h); a figure's pieces are scaled by the box's shorter side about its centre, a
// stroke as round-ended capsules, one per segment. Decides nothing about looks: colours and sizes
// come from the item. Pure functions; any thread.
#pragma once
#include "engine/DrawList.h"
#include "engine/Mesh.h"

namespace engine {

// A box on the output: centre and size in pixels (y down), rotation in degrees counter-clockwise.
struct PixelBox {
  float cx = 0, cy = 0, width = 0, height = 0, degrees = 0;
  bool operator==(const PixelBox&) const = default;
};

PixelBox ToPixels(const CanvasBox& box, const Letterbox& letterbox);

// Fills `mesh` (emptied first) with the item drawn at `box`; `scale` is pixels per canvas unit,
// for the item's radius and outline width.
void BuildShapeMesh(Mesh& mesh, const DrawItem& item, const PixelBox& box, float scale);

}  // namespace engine
