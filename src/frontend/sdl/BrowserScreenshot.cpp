#include "frontend/sdl/Screenshot.h"

#include "engine/Log.h"

// The page's SDL is built without its software renderer, and the page without an image writer:
// the browser takes the page's pictures (web/tests).
bool SaveScreenshot(engine::Engine&, const std::string& pngPath, int, int) {
  engine::Log("Cannot write " + pngPath + ": the page paints no offscreen frames");
  return false;
}
