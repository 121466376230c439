// A screenshot is the scene as the window would show it, written as a PNG without any display.
#include "frontend/sdl/Screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/DemoScene.h"
#include "frontend/sdl/RenderFixture.h"

using namespace rendertest;

namespace {

class ScreenshotTest : public RenderTest {};

TEST_F(ScreenshotTest, WritesThePictureOfTheSceneAtTheAskedSize) {
  Build(BuildDemo);
  std::string path = dataDir + "/shot.png";
  ASSERT_TRUE(SaveScreenshot(engine(), path, 270, 480));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(png);
  EXPECT_EQ(rgb->w, 270);
  EXPECT_EQ(rgb->h, 480);
  auto at = [rgb](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  EXPECT_TRUE(Shows(at(135, 240), kBackground));
  EXPECT_TRUE(Shows(at(1, 478), demo::kCorners[0]));  // the canvas fills the shot
  EXPECT_EQ(at(40, 40).a, 255);  // opaque
  SDL_FreeSurface(rgb);
}

TEST_F(ScreenshotTest, AnUnwritablePathFailsAndSaysWhy) {
  Build(BuildDemo);
  EXPECT_FALSE(SaveScreenshot(engine(), dataDir + "/no/such/folder/shot.png", 90, 160));
  EXPECT_FALSE(logs.empty());
}

}  // namespace
