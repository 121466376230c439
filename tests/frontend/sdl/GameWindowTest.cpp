// The desktop window: it shrinks no smaller than the layouts are made for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ScratchFolder.h"
#include "engine/Ui.h"
#include "frontend/sdl/GameWindow.h"

namespace {

TEST(GameWindowTest, TheWindowKeepsToTheSmallestScreenTheLayoutsFit) {
  // Set before the window opens, because SDL chooses its video driver when video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::ScratchFolder folder;
  sdlfront::SdlPlatform platform(folder.path().string());
  sdlfront::GameWindow window(platform, sdlfront::WindowOptions{false, 450, 800});
  ASSERT_TRUE(window.Open()) << window.error();
  // SDL numbers windows from 1, so this relies on the window being the first one made in the
  // process.
  SDL_Window* sdl = SDL_GetWindowFromID(1);
  ASSERT_NE(sdl, nullptr);
  // Below both minimums, so each side has to be held.
  SDL_SetWindowSize(sdl, 250, 300);
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl, &w, &h);
  EXPECT_EQ(w, engine::kSmallestScreenWidth);
  EXPECT_EQ(h, engine::kSmallestScreenHeight);
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
