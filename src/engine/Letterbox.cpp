/*
 * Shapes a canvas to the output, then fits it whole and centred; the other constructors delegate
 * to the last, whose scale and rectangle both conversions share.
 */
#include "engine/Letterbox.h"

#include <algorithm>

#include "engine/Ui.h"

namespace engine {

float Letterbox::CanvasHeightFor(int outputWidth, int outputHeight) {
  // At least one pixel each way, so a zero-sized output cannot divide by zero.
  float w = static_cast<float>(std::max(outputWidth, 1)), h = static_cast<float>(std::max(outputHeight, 1));
  return std::clamp(kCanvasWidth * h / w, kCanvasHeight, kTallestCanvasHeight);
}

float Letterbox::CanvasWidthFor(int outputWidth, int outputHeight) {
  float w = static_cast<float>(std::max(outputWidth, 1)), h = static_cast<float>(std::max(outputHeight, 1));
  return std::clamp(kCanvasHeight * w / h, kCanvasWidth, kWidestCanvasWidth);
}

Letterbox::Letterbox(int outputWidth, int outputHeight)
    : Letterbox(outputWidth, outputHeight, CanvasWidthFor(outputWidth, outputHeight),
                CanvasHeightFor(outputWidth, outputHeight)) {}

Letterbox::Letterbox(int outputWidth, int outputHeight, float canvasHeight)
    : Letterbox(outputWidth, outputHeight, kCanvasWidth, canvasHeight) {}

Letterbox::Letterbox(int outputWidth, int outputHeight, float canvasWidth, float canvasHeight)
    : width_(std::max(outputWidth, 1)),
      height_(std::max(outputHeight, 1)),
      canvasWidth_(canvasWidth),
      canvasHeight_(canvasHeight) {
  // The smaller ratio fits both sides: a 1080 x 1920 canvas in 1920 x 1080 pixels gets 0.5625, is
  // 607.5 wide and starts at x 656.25.
  scale_ = std::min(width_ / canvasWidth_, height_ / canvasHeight_);
  float w = canvasWidth_ * scale_, h = canvasHeight_ * scale_;
  canvas_ = {(width_ - w) / 2, (height_ - h) / 2, w, h};
}

Vector2 Letterbox::ToPixels(Vector2 c) const {
  // Subtracting from the height flips y, so canvas y 0 lands on the rectangle's bottom edge.
  return {canvas_.x + c.x * scale_, canvas_.y + (canvasHeight_ - c.y) * scale_};
}

Vector2 Letterbox::ToCanvas(float px, float py) const {
  // Inverse of ToPixels, unclamped: points on the bars fall outside the canvas range.
  return {(px - canvas_.x) / scale_, canvasHeight_ - (py - canvas_.y) / scale_};
}

}  // namespace engine
