// The canvas fits the window whole, centred, and points map both ways.
#include "engine/Letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterboxTest, CanvasFitsWholeAndCentredAndPointsMapBothWays) {
  struct Case {
    int width, height;
    engine::PixelRect canvas;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},
      {600, 800, {75, 0, 450, 800}},     // wider than 9:16: bars left and right
      {360, 780, {0, 70, 360, 640}},     // a tall phone: bars above and below
      {1920, 1080, {656.25f, 0, 607.5f, 1080}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Letterbox box(c.width, c.height);
    engine::PixelRect r = box.canvasRect();
    EXPECT_FLOAT_EQ(r.x, c.canvas.x);
    EXPECT_FLOAT_EQ(r.y, c.canvas.y);
    EXPECT_FLOAT_EQ(r.w, c.canvas.w);
    EXPECT_FLOAT_EQ(r.h, c.canvas.h);
    // Canvas origin is the bottom left, y up; pixels start top left, y down.
    engine::Vector2 bottomLeft = box.ToPixels({0, 0}), topRight = box.ToPixels({1080, 1920});
    EXPECT_FLOAT_EQ(bottomLeft.x, c.canvas.x);
    EXPECT_FLOAT_EQ(bottomLeft.y, c.canvas.y + c.canvas.h);
    EXPECT_FLOAT_EQ(topRight.x, c.canvas.x + c.canvas.w);
    EXPECT_FLOAT_EQ(topRight.y, c.canvas.y);
    engine::Vector2 back = box.ToCanvas(box.ToPixels({300, 1200}).x, box.ToPixels({300, 1200}).y);
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 1200, 1e-3);
  }
}

}  // namespace
