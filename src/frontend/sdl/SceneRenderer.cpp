/*
 * Both ways of drawing run the same builder and painter. A full draw first makes the painter
 * forget its last picture, so nothing is skipped.
 */
#include "frontend/sdl/SceneRenderer.h"

#include <utility>

namespace sdlfront {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SdlPainter::Output output, FontFiles fonts)
    : painter_(renderer, output, std::move(fonts)) {}

void SceneRenderer::Draw(engine::Engine& engine) {
  painter_.Forget();
  builder_.PaintFrame(engine, painter_);
}

bool SceneRenderer::DrawIfChanged(engine::Engine& engine) { return builder_.PaintFrame(engine, painter_); }

}  // namespace sdlfront
