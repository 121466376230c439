#include "frontend/sdl/SceneRenderer.h"

#include <cmath>
#include <utility>

namespace sdlfront {

namespace {
constexpr float kBarShade = 0.72f;  // letterbox bars: the background, darker
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer), shapes_(renderer), text_(renderer, std::move(fonts)) {}

void SceneRenderer::Draw(engine::Engine& engine) {
  int w = 1, h = 1;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  next_.Build(engine, w, h);
  Paint(next_);
  std::swap(last_, next_);
  painted_ = true;
}

bool SceneRenderer::DrawIfChanged(engine::Engine& engine) {
  int w = 1, h = 1;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  next_.Build(engine, w, h);
  if (painted_ && next_ == last_) return false;
  Paint(next_);
  std::swap(last_, next_);
  painted_ = true;
  return true;
}

void SceneRenderer::SetClip(const SDL_Rect& clip) {
  if (clip.x == clip_.x && clip.y == clip_.y && clip.w == clip_.w && clip.h == clip_.h) return;
  clip_ = clip;
  SDL_RenderSetClipRect(renderer_, &clip_);
}

void SceneRenderer::Paint(const DrawList& list) {
  const Letterbox& box = list.letterbox();
  const engine::Color bgc = list.background();
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_ = {0, 0, box.outputWidth(), box.outputHeight()};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  // The canvas background, then the bars (if any) beside or above and below it.
  SDL_Color bg = ToSdl({bgc.r, bgc.g, bgc.b, 1});
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  SDL_Color bar = ToSdl({bgc.r * kBarShade, bgc.g * kBarShade, bgc.b * kBarShade, 1});
  SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
  SDL_FRect cf = box.canvasRect();
  int x0 = static_cast<int>(std::floor(cf.x)), y0 = static_cast<int>(std::floor(cf.y));
  int x1 = static_cast<int>(std::ceil(cf.x + cf.w)), y1 = static_cast<int>(std::ceil(cf.y + cf.h));
  const int w = box.outputWidth(), h = box.outputHeight();
  const SDL_Rect bars[4] = {{0, 0, x0, h}, {x1, 0, w - x1, h}, {0, 0, w, y0}, {0, y1, w, h - y1}};
  for (const SDL_Rect& b : bars)
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);

  for (const DrawCommand& cmd : list.commands()) {
    SetClip(cmd.clip);
    switch (cmd.kind) {
      case DrawCommand::Kind::Sprite: shapes_.Sprite(cmd.sprite, cmd.box, cmd.color); break;
      case DrawCommand::Kind::Shape: shapes_.Shape(cmd.shape, cmd.box, cmd.color, cmd.radius); break;
      case DrawCommand::Kind::Ring: shapes_.Ring(cmd.box, cmd.radius, cmd.thickness, cmd.color); break;
      case DrawCommand::Kind::Text: PaintText(cmd); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
}

void SceneRenderer::PaintText(const DrawCommand& cmd) {
  const TextRun* run = text_.Get(cmd.text, cmd.pixelSize, cmd.bold, cmd.align, cmd.maxWidth, cmd.maxHeight);
  if (!run) return;
  float x = cmd.box.cx - run->width / 2.0f;
  if (cmd.align == engine::TextAlign::Left) x = cmd.box.cx;
  if (cmd.align == engine::TextAlign::Right) x = cmd.box.cx - run->width;
  // One line sits with the middle of its capitals on the anchor; a wrapped block is centred.
  float y = run->wrapped ? cmd.box.cy - run->height / 2.0f : cmd.box.cy + run->capHeight / 2.0f - run->ascent;
  SDL_Color c = ToSdl(cmd.color);
  SDL_SetTextureColorMod(run->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(run->texture, c.a);
  // Whole pixels and the texture's own size: no resampling blur.
  SDL_Rect dest{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), run->width, run->height};
  SDL_RenderCopy(renderer_, run->texture, nullptr, &dest);
}

}  // namespace sdlfront
