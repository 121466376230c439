/*
 * Turns the current scene into one flat list in paint order: world sprites and labels sorted by
 * depth, then the UI, then a fading cover while a new scene arrives. AddWorld and AddUiObject work
 * out place, state and tint, and the smaller Add methods append the items to list_. Build must set
 * the letterbox first, because its scale feeds both the minimum line widths and the text fitting.
 * The icons and fitted labels are kept from frame to frame, while the items and the clip start
 * afresh.
 */
#include "engine/FrameBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

namespace engine {

namespace {
constexpr size_t kMostFitted = 4000;  // labels fitted and kept before the memo starts again

std::string Upper(const std::string& s) {
  std::string out = s;
  // Bytes from 128 up are left alone, so multi-byte UTF-8 characters stay intact and accented
  // letters keep their case.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 128) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A disabled Button or Toggle, or a dimmed DimGroup, dims itself and everything under it.
bool Dimmed(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent()) {
    if (auto* g = o->GetComponent<DimGroup>(); g && g->enabled && g->dimmed) return true;
    if (auto* b = o->GetComponent<Button>(); b && b->enabled && !b->interactable) return true;
    if (auto* t = o->GetComponent<Toggle>(); t && t->enabled && !t->interactable) return true;
  }
  return false;
}

// Unlike dimming, this looks at the object itself and not its ancestors, so a highlighted parent
// puts no ring on its children.
bool Highlighted(const GameObject& obj) {
  auto* a = obj.GetComponent<Animator>();
  return a && a->enabled && a->GetBool("Sellected");
}

// The sprite a world label sits on: on its own object or the nearest ancestor.
const SpriteRenderer* CarrierOf(const GameObject& obj) {
  // A disabled sprite is passed over and the search goes on upwards.
  for (const GameObject* o = &obj; o; o = o->parent())
    if (auto* s = o->GetComponent<SpriteRenderer>(); s && s->enabled) return s;
  return nullptr;
}

}  // namespace

std::shared_ptr<const Figure> FrameBuilder::Icon(FigureFn figure, Color color) {
  if (!figure) return nullptr;
  // The colour is part of the key because the figure function bakes it into the pieces, so each
  // tint has its own figure. Reusing the pointer across frames also lets DrawItem comparison
  // succeed without looking at the pieces.
  auto key = std::make_tuple(figure, color.r, color.g, color.b, color.a);
  auto& slot = icons_[key];
  if (!slot) slot = std::make_shared<const Figure>(figure(color));
  return slot;
}

// Use the returned reference before calling again, since a later call may empty the memo. The
// letterbox scale is in the key, so a resized output has its labels fitted anew.
const FittedText& FrameBuilder::Fitted(const std::string& text, float fontSize, bool bold, float maxWidth,
                                       float maxHeight) {
  if (fitted_.size() > kMostFitted) fitted_.clear();  // a zoom through many sizes
  auto key = std::make_tuple(text, fontSize, bold, maxWidth, maxHeight, list_.letterbox.scale());
  auto it = fitted_.find(key);
  if (it == fitted_.end())
    it = fitted_.emplace(key, TextMeasure::Fit(text, fontSize, bold, maxWidth, maxHeight, list_.letterbox.scale())).first;
  return it->second;
}

Color FrameBuilder::Dim(Color c) const {
  const Color& t = looks_.dimTowards;
  const float m = looks_.dimMix;
  // Mixes each channel towards the dim colour: red 0.8 towards 0.2 with a mix of 0.5 gives 0.5.
  // Alpha is scaled rather than mixed, so a transparent colour stays transparent.
  return {c.r + (t.r - c.r) * m, c.g + (t.g - c.g) * m, c.b + (t.b - c.b) * m, c.a * looks_.dimAlpha};
}

bool FrameBuilder::PaintFrame(Engine& engine, Painter& painter) { return painter.Paint(Build(engine, painter.outputSize())); }

const DrawList& FrameBuilder::Build(Engine& engine, PixelSize output) {
  looks_ = engine.frameLooks();
  list_.letterbox = Letterbox(output.width, output.height, engine.canvasWidth(), engine.canvasHeight());
  list_.items.clear();
  canvas_ = {0, 0, engine.canvasWidth(), engine.canvasHeight()};
  // The clip of the last frame is not in the emptied list, so the first SetClip must write an item
  // even if the rectangle is the same.
  clipSet_ = false;
  Camera* camera = engine.scene() ? Camera::main() : nullptr;
  Color bg = camera ? camera->background : looks_.noCamera;
  list_.background = {bg.r, bg.g, bg.b, 1};
  list_.bars = {bg.r * looks_.barShade, bg.g * looks_.barShade, bg.b * looks_.barShade, 1};
  if (!engine.scene()) return list_;
  if (camera) AddWorld(*engine.scene(), *camera);
  pressed_ = engine.eventSystem().pressed();
  focused_ = engine.eventSystem().focused();
  EventSystem::ForEachInDrawOrder(*engine.scene(), [this](GameObject& obj) { AddUiObject(obj); });
  if (float arrived = engine.sceneArrival(); arrived < 1) {
    // The last UI object may have left a narrower clip, which would cut the cover.
    SetClip(canvas_);
    const float left = 1 - arrived;
    AddShape(Shape::Rect, {canvas_.x1 / 2, canvas_.y1 / 2, canvas_.x1, canvas_.y1, 0},
             {bg.r, bg.g, bg.b, left * left}, 0, {0, 0, 0, 0});
  }
  return list_;
}

void FrameBuilder::SetClip(const ClipBox& c) {
  // A clip holds until the next one, so repeating the current rectangle would only lengthen the
  // list.
  if (clipSet_ && c.x0 == clip_.x0 && c.y0 == clip_.y0 && c.x1 == clip_.x1 && c.y1 == clip_.y1) return;
  clip_ = c;
  clipSet_ = true;
  DrawItem item;
  item.kind = DrawItem::Kind::Clip;
  item.box = {(c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2, c.x1 - c.x0, c.y1 - c.y0, 0};
  list_.items.push_back(item);
}

void FrameBuilder::AddWorld(Scene& scene, const Camera& camera) {
  world_.clear();
  size_t sequence = 0;
  auto visit = [&](auto& self, GameObject& obj) -> void {
    // Returning here skips the whole subtree. An object with a RectTransform is left to the UI
    // pass, along with everything below it.
    if (!obj.activeSelf() || obj.destroyed() || obj.GetComponent<RectTransform>()) return;
    for (auto& c : obj.components()) {
      if (!c->enabled) continue;
      if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
        world_.push_back({obj.position().z, s->sortingOrder, 0, sequence++, &obj, s});
      } else if (auto* t = dynamic_cast<const Text*>(c.get())) {
        // A label takes the depth and sorting order of its carrier and not its own, so it cannot
        // slip behind the sprite it is written on. Kind 1 then puts it after sprites with the same
        // depth and order.
        const SpriteRenderer* carrier = CarrierOf(obj);
        float z = carrier ? carrier->gameObject().position().z : obj.position().z;
        world_.push_back({z, carrier ? carrier->sortingOrder : 0, 1, sequence++, &obj, t});
      }
    }
    for (auto* child : obj.children()) self(self, *child);
  };
  for (auto* root : scene.roots()) visit(visit, *root);
  // The view looks along +z, so a larger z is farther away and is painted first. The sequence
  // number is unique and settles the remaining ties; std::sort is not stable, and without it equal
  // items could swap places between frames.
  std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.order != b.order) return a.order < b.order;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.sequence < b.sequence;
  });

  SetClip(canvas_);
  // This is the same scale WorldToScreenPoint yields on both axes, whatever the running canvas's
  // shape: the canvas height cancels out there. With size 5 and a design height of 1920, one world
  // unit is 192 canvas units.
  const float unitsPerWorld = kCanvasHeight / (2 * camera.orthographicSize);
  for (const WorldItem& item : world_) {
    GameObject& obj = *item.object;
    Vector2 at = camera.WorldToScreenPoint(obj.position());
    Vector3 scale = obj.lossyScale();
    if (item.kind == 0) {
      auto* s = static_cast<const SpriteRenderer*>(item.look);
      // A mirrored object has a negative scale; without fabs its size would be negative and
      // AddShape would drop it.
      CanvasBox box{at.x, at.y, s->size.x * std::fabs(scale.x) * unitsPerWorld,
                    s->size.y * std::fabs(scale.y) * unitsPerWorld, obj.localRotationZ};
      AddSprite(s->sprite, box, s->color);
      if (Highlighted(obj)) AddRing(box, s->sprite, looks_.highlight, looks_.highlightShare, looks_.highlightMinPixels);
    } else {
      auto* t = static_cast<const Text*>(item.look);
      AddText(*t, at, t->fontSize * std::fabs(scale.y) * unitsPerWorld, 0, 0, false);
    }
  }
}

void FrameBuilder::AddUiObject(GameObject& obj) {
  // Scroll views clip everything below them to their viewport.
  ClipBox clip = canvas_;
  // Starts at the parent, so a scroll view's own image is not cut by its own viewport. Nested
  // viewports intersect: x from 100 to 900 inside 0 to 500 leaves 100 to 500.
  for (GameObject* p = obj.parent(); p; p = p->parent())
    if (p->GetComponent<ScrollRect>())
      if (auto* prt = p->GetComponent<RectTransform>()) {
        Rect r = prt->worldRect();
        clip = {std::max(clip.x0, r.x), std::max(clip.y0, r.y), std::min(clip.x1, r.x + r.width),
                std::min(clip.y1, r.y + r.height)};
      }
  if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) return;

  // The RectTransform is used unchecked, so the walk in Build must hand over only objects that
  // have one.
  Rect rect = obj.GetComponent<RectTransform>()->worldRect();
  Vector2 centre = rect.center();
  CanvasBox box{centre.x, centre.y, rect.width, rect.height, obj.rotationZ()};
  const bool dimmed = Dimmed(obj);
  const PointerHandler* held = pressed_;
  // Just the held object itself reacts, not its children, and a dimmed one shows no press.
  const bool pressed = held && &held->gameObject() == &obj && held->enabled && !dimmed;

  auto* image = obj.GetComponent<Image>();
  // An enabled toggle draws its switch in place of the object's image.
  if (auto* toggle = obj.GetComponent<Toggle>(); toggle && toggle->enabled) {
    SetClip(clip);
    AddSwitch(box, toggle->isOn(), dimmed);
  } else if (image && image->enabled && image->fillAmount > 0) {
    ClipBox part = clip;
    if (image->fillAmount < 1) {
      // Only the filled part shows: from the left, or from the bottom.
      float x0 = box.cx - box.width / 2, y0 = box.cy - box.height / 2;
      ClipBox filled{x0, y0, x0 + box.width, y0 + box.height};
      // The picture is cut by the clip rather than drawn smaller, so its corners keep their shape:
      // a 200 wide image at 0.25 shows its left 50 units.
      if (image->fillMethod == FillMethod::Horizontal) filled.x1 = x0 + box.width * image->fillAmount;
      else filled.y1 = y0 + box.height * image->fillAmount;
      part = {std::max(clip.x0, filled.x0), std::max(clip.y0, filled.y0), std::min(clip.x1, filled.x1),
              std::min(clip.y1, filled.y1)};
    }
    if (part.x1 > part.x0 && part.y1 > part.y0) {
      SetClip(part);
      Color tint = dimmed ? Dim(image->color) : image->color;
      CanvasBox shown = box;
      if (pressed) {
        const float f = looks_.pressedShade;
        tint = {tint.r * f, tint.g * f, tint.b * f, tint.a};
        // Shrinks about the centre; the rings and the label below still use the unscaled box.
        shown.width *= looks_.pressedScale;
        shown.height *= looks_.pressedScale;
      }
      AddSprite(image->sprite, shown, tint);
    }
  }
  // Undoes the narrower clip of a partly filled image, so that the rings and the text are not cut
  // with it.
  SetClip(clip);
  const Sprite* look = image ? image->sprite : nullptr;
  if (Highlighted(obj)) AddRing(box, look, looks_.highlight, looks_.highlightShare, looks_.highlightMinPixels);
  if (focused_ && &focused_->gameObject() == &obj)
    AddRing(box, look, looks_.focus, looks_.focusShare, looks_.focusMinPixels);
  if (auto* text = obj.GetComponent<Text>(); text && text->enabled) {
    Vector2 anchor{box.cx, box.cy};
    // The anchor moves to the edge the text is aligned to, because AddText places its lines from
    // that point.
    if (text->align == TextAlign::Left) anchor.x = box.cx - box.width / 2;
    if (text->align == TextAlign::Right) anchor.x = box.cx + box.width / 2;
    AddText(*text, anchor, text->fontSize * std::fabs(obj.lossyScale().y), box.width, box.height, dimmed);
  }
}

void FrameBuilder::AddSprite(const Sprite* sprite, const CanvasBox& box, Color tint) {
  if (!sprite) {
    AddShape(Shape::Rect, box, tint, 0, {0, 0, 0, 0});
    return;
  }
  // The outline takes only the alpha of the tint: it fades with the sprite but keeps its own
  // colour when the sprite is tinted.
  AddShape(sprite->shape, box, Multiply(sprite->color, tint), sprite->radius, Multiply(sprite->outline, {1, 1, 1, tint.a}),
           sprite->figure);
}

void FrameBuilder::AddShape(Shape shape, const CanvasBox& box, Color color, float radiusShare, Color outline,
                            FigureFn figure) {
  if (box.width <= 0 || box.height <= 0) return;
  const float shorter = std::min(box.width, box.height);
  DrawItem item;
  item.box = box;
  item.fill = color;
  if (shape != Shape::Figure) {
    if (color.a <= 0 && outline.a <= 0) return;
    item.kind = shape == Shape::Circle ? DrawItem::Kind::Ellipse : DrawItem::Kind::Box;
    // The share is of the shorter side, and half of it already gives round ends: 0.25 on a 200 x
    // 80 box is a radius of 20.
    if (shape == Shape::RoundedRect) item.radius = std::clamp(radiusShare, 0.0f, 0.5f) * shorter;
    if (outline.a > 0) {
      item.outline = outline;
      // At least one output pixel: at a scale of 0.5 that is 2 canvas units, so thin outlines
      // survive on small windows.
      item.outlineWidth = std::max(1 / list_.letterbox.scale(), shorter * looks_.outlineShare);
    }
  } else {
    if (color.a <= 0) return;
    item.kind = DrawItem::Kind::Figure;
    item.figure = Icon(figure, color);
    if (!item.figure) return;
  }
  list_.items.push_back(std::move(item));
}

void FrameBuilder::AddSwitch(const CanvasBox& box, bool on, bool dimmed) {
  // The largest switch of the wanted proportion that fits the box. With an aspect of 2, a box of
  // 300 x 100 gives h = 100 and w = 200.
  float h = std::min(box.height, box.width / looks_.switchAspect), w = h * looks_.switchAspect;
  Color track = on ? looks_.switchOn : looks_.switchOff, knob = looks_.knob;
  if (dimmed) {
    track = Dim(track);
    knob = Dim(knob);
  }
  AddShape(Shape::RoundedRect, {box.cx, box.cy, w, h, box.degrees}, track, 0.5f, {0, 0, 0, 0});
  // The knob's centre stops where the track's round end has its own centre, leaving an even gap:
  // for 200 x 100, travel is 50 and the knob of 80 keeps 10 units clear.
  float d = h * 0.8f, travel = (w - h) / 2;
  float kx = box.cx + (on ? travel : -travel);
  // The shadow falls below the knob: y is up on the canvas.
  AddShape(Shape::Circle, {kx, box.cy - h * 0.03f, d * 1.04f, d * 1.04f, 0}, {0, 0, 0, knob.a * looks_.knobShadowAlpha},
           0, {0, 0, 0, 0});
  AddShape(Shape::Circle, {kx, box.cy, d, d, 0}, knob, 0, {0, 0, 0, 0});
}

void FrameBuilder::AddRing(const CanvasBox& box, const Sprite* look, Color color, float share, float minPixels) {
  if (color.a <= 0) return;
  float shorter = std::min(box.width, box.height);
  float t = std::max(minPixels / list_.letterbox.scale(), shorter * share);
  float radius = (look && look->shape != Shape::Rect ? look->radius : 0) * shorter;
  DrawItem item;
  item.kind = DrawItem::Kind::Box;
  // The outline lies inside the item's edge, so growing the box by t on every side puts the band
  // just outside the object. A 200 x 100 box with t = 4 becomes 208 x 108, and adding t to the
  // radius keeps the corners concentric.
  item.box = {box.cx, box.cy, box.width + 2 * t, box.height + 2 * t, box.degrees};
  item.radius = radius + t;
  item.outline = color;
  item.outlineWidth = t;
  list_.items.push_back(std::move(item));
}

void FrameBuilder::AddText(const Text& text, Vector2 anchor, float fontSize, float maxWidth, float maxHeight,
                           bool dimmed) {
  Color c = dimmed ? Dim(text.color) : text.color;
  if (c.a <= 0 || text.text.empty()) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.box = {anchor.x, anchor.y, maxWidth, maxHeight, 0};
  item.fill = c;
  item.text = text.upperCase ? Upper(text.text) : text.text;
  item.bold = text.bold;
  item.align = text.align;
  // Fitted after the upper-casing, since capitals take up different widths.
  const FittedText& fitted = Fitted(item.text, fontSize, text.bold, maxWidth, maxHeight);
  if (fitted.fontSize <= 0) return;
  item.fontSize = fitted.fontSize;
  // One line sits with the middle of its capitals on the anchor; a block of lines is centred on it.
  const size_t n = fitted.lines.size();
  const float step = TextMeasure::LineHeight(item.fontSize);
  float baseline = n == 1 ? anchor.y - TextMeasure::CapHeight(item.fontSize) / 2
                          : anchor.y + step * static_cast<float>(n) / 2 - TextMeasure::Ascent(item.fontSize);
  for (const std::string& line : fitted.lines) {
    item.lines.push_back({line, {anchor.x, baseline}});
    baseline -= step;
  }
  list_.items.push_back(std::move(item));
}

}  // namespace engine
