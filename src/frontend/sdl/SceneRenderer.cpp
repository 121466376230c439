#include "frontend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"

namespace sdlfront {

using engine::Color;
using engine::GameObject;

namespace {
// Looks the scene does not describe: the front end's own choices.
const Color kNoCamera = Color::Hex(0x1E2430);
constexpr float kBarShade = 0.72f;            // letterbox bars: the background, darker
const Color kHighlight = Color::Hex(0xFFB23E);  // ring around a "Sellected" object
constexpr float kHighlightShare = 0.07f;      // its thickness, share of the shorter side
const Color kSwitchOn = Color::Hex(0x34C759), kSwitchOff = Color::Hex(0xB9C0CC), kKnob = Color::Hex(0xFFFFFF);
constexpr float kSwitchAspect = 1.8f;
const Color kDimTowards = Color::Hex(0xC4C7CE);  // disabled controls fade towards this grey
constexpr float kDimMix = 0.55f, kDimAlpha = 0.6f;

Color Dim(Color c) {
  return {c.r + (kDimTowards.r - c.r) * kDimMix, c.g + (kDimTowards.g - c.g) * kDimMix,
          c.b + (kDimTowards.b - c.b) * kDimMix, c.a * kDimAlpha};
}

std::string Upper(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 128) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

SDL_Rect Enclosing(const SDL_FRect& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// A disabled Button or Toggle dims itself and everything under it.
bool Dimmed(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent()) {
    if (auto* b = o->GetComponent<engine::Button>(); b && b->enabled && !b->interactable) return true;
    if (auto* t = o->GetComponent<engine::Toggle>(); t && t->enabled && !t->interactable) return true;
  }
  return false;
}

bool Highlighted(const GameObject& obj) {
  auto* a = obj.GetComponent<engine::Animator>();
  return a && a->enabled && a->GetBool("Sellected");
}

// The sprite a world label sits on: on its own object or the nearest ancestor.
const engine::SpriteRenderer* CarrierOf(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (auto* s = o->GetComponent<engine::SpriteRenderer>(); s && s->enabled) return s;
  return nullptr;
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontFolder)
    : renderer_(renderer), shapes_(renderer), text_(renderer, std::move(fontFolder)) {}

void SceneRenderer::SetClip(const SDL_Rect* clip) {
  const SDL_Rect& want = clip ? *clip : canvasClip_;
  if (SameRect(want, clip_)) return;
  clip_ = want;
  SDL_RenderSetClipRect(renderer_, &clip_);
}

void SceneRenderer::Draw(engine::Engine& engine) {
  int w = 1, h = 1;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  box_ = Letterbox(w, h);
  canvasClip_ = Enclosing(box_.canvasRect());

  engine::Camera* camera = engine.scene() ? engine::Camera::main() : nullptr;
  Color background = camera ? camera->background : kNoCamera;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The canvas background, then the bars (if any) beside or above and below it.
  SDL_Color bg = ToSdl({background.r, background.g, background.b, 1});
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  SDL_Color bar = ToSdl({background.r * kBarShade, background.g * kBarShade, background.b * kBarShade, 1});
  SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
  const SDL_Rect& c = canvasClip_;
  const SDL_Rect bars[4] = {{0, 0, c.x, h}, {c.x + c.w, 0, w - c.x - c.w, h}, {0, 0, w, c.y}, {0, c.y + c.h, w, h - c.y - c.h}};
  for (const SDL_Rect& b : bars)
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);

  clip_ = canvasClip_;
  SDL_RenderSetClipRect(renderer_, &clip_);
  if (engine.scene()) {
    if (camera) DrawWorld(*engine.scene(), *camera);
    DrawUi(*engine.scene());
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
}

void SceneRenderer::DrawWorld(engine::Scene& scene, const engine::Camera& camera) {
  world_.clear();
  size_t sequence = 0;
  auto visit = [&](auto& self, GameObject& obj) -> void {
    if (!obj.activeSelf() || obj.destroyed() || obj.GetComponent<engine::RectTransform>()) return;
    for (auto& c : obj.components()) {
      if (!c->enabled) continue;
      if (auto* s = dynamic_cast<const engine::SpriteRenderer*>(c.get())) {
        world_.push_back({obj.position().z, s->sortingOrder, 0, sequence++, &obj, s});
      } else if (auto* t = dynamic_cast<const engine::Text*>(c.get())) {
        const engine::SpriteRenderer* carrier = CarrierOf(obj);
        float z = carrier ? carrier->gameObject().position().z : obj.position().z;
        world_.push_back({z, carrier ? carrier->sortingOrder : 0, 1, sequence++, &obj, t});
      }
    }
    for (auto* child : obj.children()) self(self, *child);
  };
  for (auto* root : scene.roots()) visit(visit, *root);
  std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.order != b.order) return a.order < b.order;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.sequence < b.sequence;
  });

  const float pixelsPerUnit = engine::kCanvasHeight / (2 * camera.orthographicSize) * box_.scale();
  for (const WorldItem& item : world_) {
    GameObject& obj = *item.object;
    SDL_FPoint at = box_.ToPixels(camera.WorldToScreenPoint(obj.position()));
    engine::Vector3 scale = obj.lossyScale();
    if (item.kind == 0) {
      auto* s = static_cast<const engine::SpriteRenderer*>(item.look);
      Box box{at.x, at.y, s->size.x * std::fabs(scale.x) * pixelsPerUnit, s->size.y * std::fabs(scale.y) * pixelsPerUnit,
              obj.localRotationZ};
      shapes_.Sprite(s->sprite, box, s->color);
      if (Highlighted(obj)) {
        float shorter = std::min(box.width, box.height);
        float radius = (s->sprite && s->sprite->shape != engine::Shape::Rect ? s->sprite->radius : 0) * shorter;
        shapes_.Ring(box, radius, std::max(2.0f, shorter * kHighlightShare), kHighlight);
      }
    } else {
      auto* t = static_cast<const engine::Text*>(item.look);
      DrawLabel(*t, t->fontSize * std::fabs(scale.y) * pixelsPerUnit, at, 0, 0, {1, 1, 1, 1});
    }
  }
}

void SceneRenderer::DrawUi(engine::Scene& scene) {
  engine::EventSystem::ForEachInDrawOrder(scene, [this](GameObject& obj) { DrawUiObject(obj); });
  SetClip(nullptr);
}

void SceneRenderer::DrawUiObject(GameObject& obj) {
  // Scroll views clip everything below them to their viewport.
  SDL_Rect clip = canvasClip_;
  for (GameObject* p = obj.parent(); p; p = p->parent())
    if (p->GetComponent<engine::ScrollRect>())
      if (auto* prt = p->GetComponent<engine::RectTransform>()) {
        engine::Rect r = prt->worldRect();
        SDL_FPoint tl = box_.ToPixels({r.x, r.y + r.height});
        clip = Intersect(clip, Enclosing({tl.x, tl.y, r.width * box_.scale(), r.height * box_.scale()}));
      }
  if (clip.w == 0 || clip.h == 0) return;
  SetClip(&clip);

  engine::Rect rect = obj.GetComponent<engine::RectTransform>()->worldRect();
  SDL_FPoint centre = box_.ToPixels(rect.center());
  Box box{centre.x, centre.y, rect.width * box_.scale(), rect.height * box_.scale(), obj.localRotationZ};
  const bool dimmed = Dimmed(obj);

  auto* image = obj.GetComponent<engine::Image>();
  if (auto* toggle = obj.GetComponent<engine::Toggle>(); toggle && toggle->enabled) {
    DrawSwitch(box, toggle->isOn(), dimmed);
  } else if (image && image->enabled && image->fillAmount > 0) {
    Color tint = dimmed ? Dim(image->color) : image->color;
    if (image->fillAmount < 1) {
      // The filled part: from the left, or from the bottom.
      SDL_FRect part{box.cx - box.width / 2, box.cy - box.height / 2, box.width, box.height};
      if (image->fillMethod == engine::FillMethod::Horizontal) {
        part.w *= image->fillAmount;
      } else {
        part.y += part.h * (1 - image->fillAmount);
        part.h *= image->fillAmount;
      }
      SDL_Rect filled = Intersect(clip, Enclosing(part));
      if (filled.w > 0 && filled.h > 0) {
        SetClip(&filled);
        shapes_.Sprite(image->sprite, box, tint);
        SetClip(&clip);
      }
    } else {
      shapes_.Sprite(image->sprite, box, tint);
    }
  }
  if (Highlighted(obj)) {
    float shorter = std::min(box.width, box.height);
    const engine::Sprite* look = image ? image->sprite : nullptr;
    float radius = (look && look->shape != engine::Shape::Rect ? look->radius : 0) * shorter;
    shapes_.Ring(box, radius, std::max(2.0f, shorter * kHighlightShare), kHighlight);
  }
  if (auto* text = obj.GetComponent<engine::Text>(); text && text->enabled) {
    float pixelSize = text->fontSize * std::fabs(obj.lossyScale().y) * box_.scale();
    SDL_FPoint anchor{box.cx, box.cy};
    if (text->align == engine::TextAlign::Left) anchor.x = box.cx - box.width / 2;
    if (text->align == engine::TextAlign::Right) anchor.x = box.cx + box.width / 2;
    DrawLabel(*text, pixelSize, anchor, box.width, box.height, dimmed ? Dim({1, 1, 1, 1}) : Color{1, 1, 1, 1});
  }
}

void SceneRenderer::DrawSwitch(const Box& box, bool on, bool dimmed) {
  float h = std::min(box.height, box.width / kSwitchAspect), w = h * kSwitchAspect;
  Color track = on ? kSwitchOn : kSwitchOff, knob = kKnob;
  if (dimmed) {
    track = Dim(track);
    knob = Dim(knob);
  }
  shapes_.Shape(engine::Shape::RoundedRect, {box.cx, box.cy, w, h, box.degrees}, track, 0.5f);
  float d = h * 0.8f, travel = (w - h) / 2;
  float kx = box.cx + (on ? travel : -travel);
  shapes_.Shape(engine::Shape::Circle, {kx, box.cy + h * 0.03f, d * 1.04f, d * 1.04f, 0}, {0, 0, 0, knob.a * 0.12f});
  shapes_.Shape(engine::Shape::Circle, {kx, box.cy, d, d, 0}, knob);
}

// anchor: the label's centre, left end or right end (by its alignment) on its optical middle.
void SceneRenderer::DrawLabel(const engine::Text& text, float pixelSize, SDL_FPoint anchor, float maxWidth,
                              float maxHeight, Color tint) {
  Color c = Multiply(text.color, tint);
  if (c.a <= 0 || text.text.empty()) return;
  const TextRun* run = text_.Get(text.upperCase ? Upper(text.text) : text.text, pixelSize, text.bold, text.align,
                                 maxWidth, maxHeight);
  if (!run) return;
  float x = anchor.x - run->width / 2.0f;
  if (text.align == engine::TextAlign::Left) x = anchor.x;
  if (text.align == engine::TextAlign::Right) x = anchor.x - run->width;
  // One line sits with the middle of its capitals on the anchor; a wrapped block is centred.
  float y = run->wrapped ? anchor.y - run->height / 2.0f : anchor.y + run->capHeight / 2.0f - run->ascent;
  SDL_Color sc = ToSdl(c);
  SDL_SetTextureColorMod(run->texture, sc.r, sc.g, sc.b);
  SDL_SetTextureAlphaMod(run->texture, sc.a);
  // Whole pixels and the texture's own size: no resampling blur.
  SDL_Rect dest{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), run->width, run->height};
  SDL_RenderCopy(renderer_, run->texture, nullptr, &dest);
}

}  // namespace sdlfront
