// A painter that paints nothing: it keeps the last frame it was given and counts the frames that
// changed, for tests and the headless driver, which need the frame built but no pixels. Owned by
// whoever makes it; main thread.
#pragma once
#include "engine/Painter.h"

namespace engine {

class NullPainter : public Painter {
 public:
  explicit NullPainter(PixelSize size = {1080, 1920}) : size_(size) {}

  PixelSize outputSize() const override { return size_; }
  bool Paint(const DrawList& frame) override {
    if (painted_ && frame == last_) return false;
    last_ = frame;
    painted_ = true;
    ++paints_;
    return true;
  }
  void Forget() override { painted_ = false; }

  const DrawList& last() const { return last_; }
  long paints() const { return paints_; }

 private:
  PixelSize size_;
  DrawList last_;
  bool painted_ = false;
  long paints_ = 0;
};

}  // namespace engine
