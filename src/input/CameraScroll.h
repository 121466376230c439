// Lets one finger drag the board camera up and down within the framing range (never against the
// finger, and not at all for a board that fits), glides the camera to a selected row so that the
// row is in view, and tells the InputManager whether the current touch is a drag.
#pragma once
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"

class CameraController;

class CameraScroll : public engine::Component {
 public:
  CameraController* con = nullptr;
  engine::Camera* _camera = nullptr;
  engine::Plane Plane;
  bool IsScrolling = false;
  float CenterOffse = -6;

  void Awake() override;
  void Update() override;
  void AdjustToWord(float y);

 private:
  engine::Vector3 PlanePositionDelta(const engine::Touch& touch) const;
};
