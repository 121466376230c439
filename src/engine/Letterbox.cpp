#include "engine/Letterbox.h"

#include <algorithm>

#include "engine/Ui.h"

namespace engine {

Letterbox::Letterbox(int outputWidth, int outputHeight)
    : width_(std::max(outputWidth, 1)), height_(std::max(outputHeight, 1)) {
  scale_ = std::min(width_ / kCanvasWidth, height_ / kCanvasHeight);
  float w = kCanvasWidth * scale_, h = kCanvasHeight * scale_;
  canvas_ = {(width_ - w) / 2, (height_ - h) / 2, w, h};
}

Vector2 Letterbox::ToPixels(Vector2 c) const {
  return {canvas_.x + c.x * scale_, canvas_.y + (kCanvasHeight - c.y) * scale_};
}

Vector2 Letterbox::ToCanvas(float px, float py) const {
  return {(px - canvas_.x) / scale_, kCanvasHeight - (py - canvas_.y) / scale_};
}

}  // namespace engine
