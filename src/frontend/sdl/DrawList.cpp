/*
 * Build empties the list and refills it from the scene: AddWorld gathers sprites and labels, sorts
 * them and turns them into commands, then the event system passes UI objects to AddUiObject. The
 * small Add functions append to one vector, so the order of calls is the painting order and later
 * commands cover earlier ones. Positions and sizes are converted through the letterbox on the way,
 * so the commands hold output pixels, each with its own clip. Comparing two built lists is then a
 * comparison of plain values.
 */
#include "frontend/sdl/DrawList.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Ui.h"

namespace sdlfront {

using engine::Color;
using engine::GameObject;

namespace {
// Looks the scene does not describe: the front end's own choices.
const Color kNoCamera = Color::Hex(0x1E2430);
const Color kHighlight = Color::Hex(0xFFB23E);  // ring around a "Sellected" object
constexpr float kHighlightShare = 0.07f;      // its thickness, share of the shorter side
const Color kSwitchOn = Color::Hex(0x34C759), kSwitchOff = Color::Hex(0xB9C0CC), kKnob = Color::Hex(0xFFFFFF);
constexpr float kSwitchAspect = 1.8f;
const Color kDimTowards = Color::Hex(0xC4C7CE);  // disabled controls fade towards this grey
constexpr float kDimMix = 0.55f, kDimAlpha = 0.6f;

// Moves each channel 55% of the way to the grey and keeps 60% of the alpha, so an opaque colour
// ends at alpha 0.6.
Color Dim(Color c) {
  return {c.r + (kDimTowards.r - c.r) * kDimMix, c.g + (kDimTowards.g - c.g) * kDimMix,
          c.b + (kDimTowards.b - c.b) * kDimMix, c.a * kDimAlpha};
}

// Changes only bytes below 128. The bytes of a multi-byte UTF-8 character pass through untouched,
// as changing them one by one would break it.
std::string Upper(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 128) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Rounds outwards, so that partly covered pixels stay inside the clip: x 10.2 with width 5 ends at
// 15.2 and gives pixels 10 to 16, a width of 6.
SDL_Rect Enclosing(const SDL_FRect& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// With no overlap the result has zero width and height, which is what callers test for before they
// draw.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

// A disabled Button or Toggle dims itself and everything under it.
bool Dimmed(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent()) {
    // A control whose component is itself switched off does not dim; it has to be enabled and not
    // interactable.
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

// Has to cover every field: one left out here could change without the two lists comparing as
// different. Sprites are compared by address, not by content.
bool DrawCommand::operator==(const DrawCommand& o) const {
  return kind == o.kind && SDL_RectEquals(&clip, &o.clip) && box == o.box && color == o.color && sprite == o.sprite &&
         shape == o.shape && radius == o.radius && thickness == o.thickness && text == o.text &&
         pixelSize == o.pixelSize && maxWidth == o.maxWidth && maxHeight == o.maxHeight && bold == o.bold &&
         align == o.align;
}

// canvas_ follows from the output size and world_ is scratch, so neither takes part.
bool DrawList::operator==(const DrawList& other) const {
  return box_.outputWidth() == other.box_.outputWidth() && box_.outputHeight() == other.box_.outputHeight() &&
         background_ == other.background_ && commands_ == other.commands_;
}

// With no scene the list is just the background. With a scene but no main camera the world is left
// out and the UI is still drawn, over the kNoCamera colour.
void DrawList::Build(engine::Engine& engine, int outputWidth, int outputHeight) {
  box_ = Letterbox(outputWidth, outputHeight);
  canvas_ = Enclosing(box_.canvasRect());
  commands_.clear();
  engine::Camera* camera = engine.scene() ? engine::Camera::main() : nullptr;
  background_ = camera ? camera->background : kNoCamera;
  if (!engine.scene()) return;
  if (camera) AddWorld(*engine.scene(), *camera);
  engine::EventSystem::ForEachInDrawOrder(*engine.scene(), [this](GameObject& obj) { AddUiObject(obj); });
}

void DrawList::AddWorld(engine::Scene& scene, const engine::Camera& camera) {
  world_.clear();
  size_t sequence = 0;
  auto visit = [&](auto& self, GameObject& obj) -> void {
    // Returning here leaves out the whole subtree, not just this object. Anything under a
    // RectTransform is left to the UI pass.
    if (!obj.activeSelf() || obj.destroyed() || obj.GetComponent<engine::RectTransform>()) return;
    for (auto& c : obj.components()) {
      if (!c->enabled) continue;
      if (auto* s = dynamic_cast<const engine::SpriteRenderer*>(c.get())) {
        world_.push_back({obj.position().z, s->sortingOrder, 0, sequence++, &obj, s});
      } else if (auto* t = dynamic_cast<const engine::Text*>(c.get())) {
        const engine::SpriteRenderer* carrier = CarrierOf(obj);
        // A label borrows the depth and sorting order of its carrier, so it moves through the sort
        // with that sprite; without a carrier it uses its own z and order 0.
        float z = carrier ? carrier->gameObject().position().z : obj.position().z;
        world_.push_back({z, carrier ? carrier->sortingOrder : 0, 1, sequence++, &obj, t});
      }
    }
    for (auto* child : obj.children()) self(self, *child);
  };
  for (auto* root : scene.roots()) visit(visit, *root);
  // A sprite at z 5 is painted before one at z 0. Sequence, the order of the walk, settles full
  // ties: std::sort is not stable, and an order that varied would make unchanged frames compare as
  // different.
  std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.order != b.order) return a.order < b.order;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.sequence < b.sequence;
  });

  // The camera shows twice its orthographic size from bottom to top. At size 5 the canvas is ten
  // units tall, so one unit is a tenth of the canvas height, times the letterbox scale.
  const float pixelsPerUnit = engine::kCanvasHeight / (2 * camera.orthographicSize) * box_.scale();
  for (const WorldItem& item : world_) {
    GameObject& obj = *item.object;
    SDL_FPoint at = box_.ToPixels(camera.WorldToScreenPoint(obj.position()));
    engine::Vector3 scale = obj.lossyScale();
    if (item.kind == 0) {
      auto* s = static_cast<const engine::SpriteRenderer*>(item.look);
      // The absolute value keeps the size positive when an object is mirrored by a negative scale.
      Box box{at.x, at.y, s->size.x * std::fabs(scale.x) * pixelsPerUnit, s->size.y * std::fabs(scale.y) * pixelsPerUnit,
              obj.localRotationZ};
      DrawCommand cmd;
      cmd.kind = DrawCommand::Kind::Sprite;
      cmd.clip = canvas_;
      cmd.box = box;
      cmd.color = s->color;
      cmd.sprite = s->sprite;
      commands_.push_back(cmd);
      // Added straight after its sprite, so the ring lies over it but under whatever sorts later.
      if (Highlighted(obj)) AddRing(canvas_, box, s->sprite);
    } else {
      auto* t = static_cast<const engine::Text*>(item.look);
      AddText(*t, canvas_, at, t->fontSize * std::fabs(scale.y) * pixelsPerUnit, 0, 0, false);
    }
  }
}

void DrawList::AddUiObject(GameObject& obj) {
  // Scroll views clip everything below them to their viewport.
  SDL_Rect clip = canvas_;
  // Starts at the parent, so a scroll view does not clip itself. Nested scroll views narrow the
  // clip one after the other.
  for (GameObject* p = obj.parent(); p; p = p->parent())
    if (p->GetComponent<engine::ScrollRect>())
      if (auto* prt = p->GetComponent<engine::RectTransform>()) {
        engine::Rect r = prt->worldRect();
        // Canvas y grows upwards and pixel y downwards, so the top left corner is at r.y +
        // r.height.
        SDL_FPoint tl = box_.ToPixels({r.x, r.y + r.height});
        clip = Intersect(clip, Enclosing({tl.x, tl.y, r.width * box_.scale(), r.height * box_.scale()}));
      }
  if (clip.w == 0 || clip.h == 0) return;

  // Precondition: obj has a RectTransform; the pointer is used unchecked.
  engine::Rect rect = obj.GetComponent<engine::RectTransform>()->worldRect();
  SDL_FPoint centre = box_.ToPixels(rect.center());
  Box box{centre.x, centre.y, rect.width * box_.scale(), rect.height * box_.scale(), obj.rotationZ()};
  const bool dimmed = Dimmed(obj);

  auto* image = obj.GetComponent<engine::Image>();
  // An enabled Toggle is drawn as a switch in place of the object's Image.
  if (auto* toggle = obj.GetComponent<engine::Toggle>(); toggle && toggle->enabled) {
    AddSwitch(clip, box, toggle->isOn(), dimmed);
  } else if (image && image->enabled && image->fillAmount > 0) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.clip = clip;
    cmd.box = box;
    cmd.color = dimmed ? Dim(image->color) : image->color;
    cmd.sprite = image->sprite;
    // The clip is cut and the box kept, so the shape is not squeezed. A bar 200 pixels wide at
    // fill 0.25 shows its left 50 pixels.
    if (image->fillAmount < 1) {
      // Only the filled part shows: from the left, or from the bottom.
      SDL_FRect part{box.cx - box.width / 2, box.cy - box.height / 2, box.width, box.height};
      if (image->fillMethod == engine::FillMethod::Horizontal) {
        part.w *= image->fillAmount;
      } else {
        // Pixel y grows downwards, so filling from the bottom moves the top edge: at height 100
        // and fill 0.3 it drops by 70 and 30 remain.
        part.y += part.h * (1 - image->fillAmount);
        part.h *= image->fillAmount;
      }
      cmd.clip = Intersect(clip, Enclosing(part));
    }
    if (cmd.clip.w > 0 && cmd.clip.h > 0) commands_.push_back(cmd);
  }
  if (Highlighted(obj)) AddRing(clip, box, image ? image->sprite : nullptr);
  if (auto* text = obj.GetComponent<engine::Text>(); text && text->enabled) {
    SDL_FPoint anchor{box.cx, box.cy};
    if (text->align == engine::TextAlign::Left) anchor.x = box.cx - box.width / 2;
    if (text->align == engine::TextAlign::Right) anchor.x = box.cx + box.width / 2;
    AddText(*text, clip, anchor, text->fontSize * std::fabs(obj.lossyScale().y) * box_.scale(), box.width, box.height,
            dimmed);
  }
}

void DrawList::AddShape(const SDL_Rect& clip, const Box& box, engine::Shape shape, Color color, float radiusShare) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Shape;
  cmd.clip = clip;
  cmd.box = box;
  cmd.shape = shape;
  cmd.color = color;
  cmd.radius = radiusShare;
  commands_.push_back(cmd);
}

// Fits the largest 1.8 to 1 track into the box. A box of 90 by 60 gives h 50 and w 90, a knob 40
// across, and a travel of 20 either way from the centre, which leaves 5 pixels between knob and
// track end.
void DrawList::AddSwitch(const SDL_Rect& clip, const Box& box, bool on, bool dimmed) {
  float h = std::min(box.height, box.width / kSwitchAspect), w = h * kSwitchAspect;
  Color track = on ? kSwitchOn : kSwitchOff, knob = kKnob;
  if (dimmed) {
    track = Dim(track);
    knob = Dim(knob);
  }
  AddShape(clip, {box.cx, box.cy, w, h, box.degrees}, engine::Shape::RoundedRect, track, 0.5f);
  float d = h * 0.8f, travel = (w - h) / 2;
  float kx = box.cx + (on ? travel : -travel);
  // The knob's shadow: slightly larger, slightly lower, and added first so that the knob covers
  // it. Its alpha follows the knob's, so it fades with a dimmed switch.
  AddShape(clip, {kx, box.cy + h * 0.03f, d * 1.04f, d * 1.04f, 0}, engine::Shape::Circle, {0, 0, 0, knob.a * 0.12f}, 0);
  AddShape(clip, {kx, box.cy, d, d, 0}, engine::Shape::Circle, knob, 0);
}

void DrawList::AddRing(const SDL_Rect& clip, const Box& box, const engine::Sprite* look) {
  float shorter = std::min(box.width, box.height);
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Ring;
  cmd.clip = clip;
  cmd.box = box;
  cmd.color = kHighlight;
  // The sprite's radius is a share of the shorter side: 0.2 on a box of 100 by 60 becomes 12
  // pixels. Without a sprite, or with a plain Rect, the corners are square.
  cmd.radius = (look && look->shape != engine::Shape::Rect ? look->radius : 0) * shorter;
  // At least 2 pixels, so the ring stays visible on small objects: a side of 20 would give only
  // 1.4.
  cmd.thickness = std::max(2.0f, shorter * kHighlightShare);
  commands_.push_back(cmd);
}

// anchor: the label's centre, left end or right end (by its alignment) on its optical middle.
void DrawList::AddText(const engine::Text& text, const SDL_Rect& clip, SDL_FPoint anchor, float pixelSize,
                       float maxWidth, float maxHeight, bool dimmed) {
  Color c = dimmed ? Dim(text.color) : text.color;
  // Labels that would show nothing add no command, so a change to one does not make the list
  // differ.
  if (c.a <= 0 || text.text.empty()) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Text;
  cmd.clip = clip;
  cmd.box = {anchor.x, anchor.y, 0, 0, 0};
  cmd.color = c;
  cmd.text = text.upperCase ? Upper(text.text) : text.text;
  cmd.pixelSize = pixelSize;
  cmd.maxWidth = maxWidth;
  cmd.maxHeight = maxHeight;
  cmd.bold = text.bold;
  cmd.align = text.align;
  commands_.push_back(std::move(cmd));
}

}  // namespace sdlfront
