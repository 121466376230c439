// Frames the board camera: 0.3 s after start it zooms so that the tiles are as large as the board
// allows, the whole board fitting the view band with `rowMargin` around it (never closer than
// `smallestSize`, which caps the tile size; a board too tall to fit at `largestSize` keeps its
// width fitted and scrolls), and computes the range of camera heights from which the board is
// seen, `floorY` (the lowest row at the bottom of the view) to `cap` (the top row at its top); a
// board that fits has one height, centred, and does not scroll. The view is the band of the canvas
// that the screen's panels leave free: from `viewBottom` canvas units above its bottom edge to
// `viewTopDepth` below its top edge, so that it follows the canvas when the screen changes shape
// (a phone turned), and the board is framed again then. On a landscape screen the controls stand
// beside the board (`beside`, docked at the right) instead of below it: the view is the canvas
// left of them, from the bottom edge. Where the view is wider than a phone's canvas the tiles may
// grow with it, up to `widest` times (a tablet). At the end of a puzzle (the GameManager's
// OnZoomOut, which the scene wires to it) it zooms out to show the whole board. The scene
// configures it; CameraScroll reads the range.
#pragma once
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SideDock;
}

class CameraController : public engine::Component {
 public:
  float border = 2;  // added to the zoomed-out size at the end
  float smallestSize = 0, largestSize = 1e9f;
  float widest = 1;
  engine::Camera* _camera = nullptr;
  const engine::SideDock* beside = nullptr;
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
  // The canvas of the last framing; none before it.
  float framedForHeight_ = 0, framedForWidth_ = 0;
};
