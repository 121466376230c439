// The canvas takes a phone's shape up to 21:9 tall and a wider screen's up to 21:9 across, fits other windows
// whole and centred, and points map both ways.
#include "engine/Letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterboxTest, CanvasFitsWholeAndCentredAndPointsMapBothWays) {
  struct Case {
    int width, height;
    float canvasWidth, canvasHeight;
    engine::PixelRect canvas;
  };
  const Case cases[] = {
      {1080, 1920, 1080, 1920, {0, 0, 1080, 1920}},
      {600, 800, 1440, 1920, {0, 0, 600, 800}},          // wider than 9:16: the canvas takes its width
      {820, 1180, 1334.2373f, 1920, {0, 0, 820, 1180}},  // a tablet
      {390, 844, 1080, 2337.23f, {0, 0, 390, 844}},      // a tall phone: the canvas takes its height
      {360, 900, 1080, 2520, {0, 30, 360, 840}},         // taller than 21:9: bands above and below
      {844, 390, 4155.08f, 1920, {0, 0, 844, 390}},      // a phone on its side: the canvas takes its width
      {1000, 300, 4480, 1920, {150, 0, 700, 300}},       // wider than 21:9: bars beside
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Letterbox box(c.width, c.height);
    EXPECT_NEAR(box.canvasHeight(), c.canvasHeight, 1e-2);
    EXPECT_NEAR(box.canvasWidth(), c.canvasWidth, 1e-2);
    engine::PixelRect r = box.canvasRect();
    EXPECT_NEAR(r.x, c.canvas.x, 1e-3);
    EXPECT_NEAR(r.y, c.canvas.y, 1e-3);
    EXPECT_NEAR(r.w, c.canvas.w, 1e-3);
    EXPECT_NEAR(r.h, c.canvas.h, 1e-3);
    // Canvas origin is the bottom left, y up; pixels start top left, y down.
    engine::Vector2 bottomLeft = box.ToPixels({0, 0}), topRight = box.ToPixels({c.canvasWidth, c.canvasHeight});
    EXPECT_NEAR(bottomLeft.x, c.canvas.x, 1e-3);
    EXPECT_NEAR(bottomLeft.y, c.canvas.y + c.canvas.h, 1e-3);
    EXPECT_NEAR(topRight.x, c.canvas.x + c.canvas.w, 1e-3);
    EXPECT_NEAR(topRight.y, c.canvas.y, 1e-3);
    engine::Vector2 back = box.ToCanvas(box.ToPixels({300, 1200}).x, box.ToPixels({300, 1200}).y);
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 1200, 1e-3);
  }
}

}  // namespace
