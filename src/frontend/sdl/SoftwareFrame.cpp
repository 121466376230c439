/*
 * Has the engine paint into a surface in memory and reads the result back from there. The
 * constructor builds a chain, surface, then renderer, then painter, and stops at the first
 * failure, so a renderer implies a painter and ok() guards both drawing methods. Pixel and SavePng
 * need only the surface.
 */
#include "frontend/sdl/SoftwareFrame.h"

#include <SDL_image.h>

#include "engine/Log.h"

namespace sdlfront {

SoftwareFrame::SoftwareFrame(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
  if (!surface_) {
    engine::Log(std::string("Cannot make an offscreen frame: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    engine::Log(std::string("Cannot make a software renderer: ") + SDL_GetError());
    return;
  }
  painter_ = std::make_unique<SdlPainter>(renderer_, SdlPainter::Output::Surface);
}

SoftwareFrame::~SoftwareFrame() {
  // Taken down in reverse order, since the painter uses the renderer and the renderer draws into
  // the surface.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareFrame::Draw(engine::Engine& engine) {
  if (!ok()) return;
  engine.Paint(*painter_, true);
  SDL_RenderPresent(renderer_);
}

bool SoftwareFrame::DrawIfChanged(engine::Engine& engine) {
  if (!ok() || !engine.Paint(*painter_, false)) return false;
  // SDL may hold draw commands back until the present, and Pixel and SavePng read the surface
  // directly.
  SDL_RenderPresent(renderer_);
  return true;
}

SDL_Color SoftwareFrame::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 255};
  const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 value;
  // The format has no alpha, so SDL_GetRGBA reports 255 for it.
  SDL_memcpy(&value, row + x * 4, 4);
  SDL_Color c;
  SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool SoftwareFrame::SavePng(const std::string& path) const {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    engine::Log("Cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace sdlfront
