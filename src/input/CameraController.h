// Frames the board camera: 0.3 s after start it fits the puzzle's width, centres on all rows and
// computes `cap`, the highest y the camera may take; at the end of a puzzle it zooms out to show
// the whole board.
#pragma once
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"

class CameraController : public engine::Component {
 public:
  float border = 2;
  engine::Camera* _camera = nullptr;
  engine::Bounds bound;
  float cap = 0;

  void Start() override;
  void Adjust();
  void ZoomOut();
};
