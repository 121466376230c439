// The one rule every painter draws shapes by: what pieces a shape becomes and where they lie.
#include "engine/ShapeMesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::DrawItem;
using engine::Mesh;
using engine::PixelBox;

namespace {

DrawItem Shape(DrawItem::Kind kind, engine::Color fill, engine::Color outline = {0, 0, 0, 0}, float width = 0) {
  DrawItem item;
  item.kind = kind;
  item.fill = fill;
  item.outline = outline;
  item.outlineWidth = width;
  item.radius = 10;
  return item;
}

TEST(ShapeMeshTest, AShapeIsItsPiecesInsideItsTurnedBoxWithASoftEdge) {
  const engine::Color ink{0.2f, 0.4f, 0.8f, 1}, clear{0, 0, 0, 0};
  DrawItem figure = Shape(DrawItem::Kind::Figure, ink);
  figure.figure = std::make_shared<const engine::Figure>(engine::Figure{
      {{engine::FigurePiece::Kind::Ellipse, {{0, 0}, {0.5f, 0.5f}}, 0, false, ink},
       {engine::FigurePiece::Kind::Stroke, {{-0.5f, 0}, {0, 0}, {0.5f, 0}}, 0.05f, false, ink}}});
  struct Case {
    const char* what;
    DrawItem item;
    PixelBox box;
    size_t pieces;
    float halfWidth, halfHeight;  // the shape's own reach about the centre
  };
  const std::vector<Case> cases{
      {"a box", Shape(DrawItem::Kind::Box, ink), {100, 100, 80, 40, 0}, 1, 40, 20},
      {"a box with its outline band", Shape(DrawItem::Kind::Box, ink, {0, 0, 0, 1}, 4), {100, 100, 80, 40, 0}, 2, 40, 20},
      {"a ring", Shape(DrawItem::Kind::Box, clear, {0, 0, 0, 1}, 4), {100, 100, 80, 40, 0}, 1, 40, 20},
      {"a turned box", Shape(DrawItem::Kind::Box, ink), {100, 100, 80, 40, 90}, 1, 20, 40},
      {"an ellipse", Shape(DrawItem::Kind::Ellipse, ink), {100, 100, 60, 30, 0}, 1, 30, 15},
      // The disc and the line's round ends (3 px beyond it) on the 60 px side, not the 200.
      {"a figure on its shorter side", figure, {100, 100, 200, 60, 0}, 3, 33, 30},
  };
  Mesh mesh;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::BuildShapeMesh(mesh, c.item, c.box, 1);
    EXPECT_EQ(mesh.pieces(), c.pieces);
    for (const engine::MeshVertex& v : mesh.vertices()) {
      // The soft edge fades out a pixel beyond, lengthened to three at a sharp corner.
      EXPECT_LE(std::fabs(v.position.x - c.box.cx), c.halfWidth + 3);
      EXPECT_LE(std::fabs(v.position.y - c.box.cy), c.halfHeight + 3);
    }
    size_t indices = 0;
    for (const Mesh::Run& run : mesh.runs()) indices += run.count;
    EXPECT_EQ(indices, mesh.indices().size());  // every triangle is drawn, once
  }
}

}  // namespace
