// Frames the board camera: 0.3 s after start it zooms so that the tiles are as large as the board
// allows, the whole board fitting the view band with `rowMargin` around it (never closer than
// `smallestSize`, which caps the tile size; a board too tall to fit at `largestSize` keeps its
// width fitted and scrolls), and computes the range of camera heights from which the board is
// seen, `floorY` (the lowest row at the bottom of the view) to `cap` (the top row at its top); a
// board that fits has one height, centred, and does not scroll. The view is the band of the canvas
// that the screen's panels leave free: from `viewBottom` canvas units above its bottom edge to
// `viewTopDepth` below its top edge, so that it follows the canvas when the screen changes shape
// (a phone turned), and the board is framed again then. At the end of a puzzle it zooms out to
// show the whole board. The scene configures it; CameraScroll reads the range.
#pragma once
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"

class CameraController : public engine::Component {
 public:
  float border = 2;  // added to the zoomed-out size at the end
  float smallestSize = 0, largestSize = 1e9f;
  engine::Camera* _camera = nullptr;
  engine::Bounds bound;
  float cap = 0;
  float viewBottom = 0, viewTopDepth = 0;
  // World units kept between an outer row's centre and the edge of the view.
  float rowMargin = 0;
  float floorY = 0;
  // The view band's edges relative to the camera's y, at the framed size.
  float bandLow = 0, bandHigh = 0;

  void Start() override;
  void Update() override;
  void Adjust();
  void ZoomOut();

 private:
  float framedFor_ = 0;  // the canvas height of the last framing; 0 before it
};
