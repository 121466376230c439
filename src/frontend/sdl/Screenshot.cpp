/*
 * Draws the scene into an offscreen frame, then writes that; a failed step returns false.
 */
#include "frontend/sdl/Screenshot.h"

#include "frontend/sdl/SoftwareFrame.h"

bool SaveScreenshot(engine::Engine& engine, const std::string& pngPath, int width, int height) {
  sdlfront::SoftwareFrame frame(width, height);
  if (!frame.ok()) return false;
  frame.Draw(engine);
  return frame.SavePng(pngPath);
}
