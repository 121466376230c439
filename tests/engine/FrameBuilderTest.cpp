// The frame as data. A painter repaints only when the list changed, so every change a player could
// see must change the list and frames where nothing moved must leave it equal; and the looks the
// builder decides (dimming, switches, rings, clips, paint order) are pinned here, where a changed
// colour shows at once.
#include "engine/FrameBuilder.h"

#include <gtest/gtest.h>

#include "engine/DemoScene.h"
#include "engine/NullPainter.h"

using namespace rendertest;
using engine::DrawItem;
using engine::DrawList;

namespace {

// Compares draw lists instead of pixels. Each test builds a scene, takes a list from the builder,
// changes the scene or runs frames, and takes another. The one builder serves all the lists of a
// test, so what it keeps between builds is under test too.
class FrameBuilderTest : public DrawTest {
 protected:
  engine::FrameBuilder builder;
  // 540 x 960 is half the canvas each way and has its shape, while the boxes in the list stay in
  // canvas units.
  DrawList Build540() { return builder.Build(engine(), {540, 960}); }
  using DrawTest::Build;
};

// The name has to exist in the scene, since the result of Find is dereferenced unchecked. Inactive
// objects are found as well, which the hidden image case below needs.
GameObject& Named(engine::Scene& scene, const std::string& name) { return *scene.Find(name); }
// The object must carry a T, for the same reason.
template <class T>
T& Part(engine::Scene& scene, const std::string& name) { return *Named(scene, name).GetComponent<T>(); }

// The items whose box is centred on a canvas point, in paint order.
std::vector<DrawItem> At(const DrawList& list, float cx, float cy) {
  // Clips are left out because they change how later items are drawn and draw nothing themselves.
  // An image and the label filling it share a centre, so a button gives two items, the image
  // first.
  std::vector<DrawItem> out;
  for (const DrawItem& item : list.items)
    if (item.kind != DrawItem::Kind::Clip && std::fabs(item.box.cx - cx) < 0.01f && std::fabs(item.box.cy - cy) < 0.01f)
      out.push_back(item);
  return out;
}

// The clip in force for the first item centred on a point.
engine::CanvasBox ClipOf(const DrawList& list, float cx, float cy) {
  // A clip holds for the items after it until the next clip replaces it, so the last one met
  // before the item is the one in force. If no item matches, the test fails and the last clip is
  // returned.
  engine::CanvasBox clip;
  for (const DrawItem& item : list.items) {
    if (item.kind == DrawItem::Kind::Clip) clip = item.box;
    else if (std::fabs(item.box.cx - cx) < 0.01f && std::fabs(item.box.cy - cy) < 0.01f) return clip;
  }
  ADD_FAILURE() << "nothing at " << cx << "," << cy;
  return clip;
}

engine::Vector2 Centre(engine::Rect r) { return r.center(); }

TEST_F(FrameBuilderTest, FramesWhereNothingMovedGiveEqualLists) {
  Build(BuildDemo);
  DrawList before = Build540();
  EXPECT_FALSE(before.items.empty());
  Frames(10);
  EXPECT_TRUE(Build540() == before);
  // 600 x 800 has another shape than 540 x 960, 0.75 against 0.5625, so the canvas sits
  // differently in the window.
  EXPECT_FALSE(builder.Build(engine(), {600, 800}) == before);  // a resized window paints anew
}

TEST_F(FrameBuilderTest, ANewSceneComesUpOutOfItsGroundWithoutWaitingForIt) {
  Build(BuildDemo);
  // Build turned the fade off, so this is the count without a veil.
  const size_t settled = Build540().items.size();
  engine::FrameLooks fading = looks::kFrameLooks;
  // A quarter of a second is 15 frames at 1/60 s. The lists below are taken after 1, 8 and 18
  // frames: veil nearly solid, veil partly lifted, veil gone.
  fading.sceneFade = 0.25f;
  engine().SetFrameLooks(fading);
  engine().LoadScene(0);
  Frames(1);
  // The scene is there from its first frame, under a veil of its ground that lifts.
  DrawList first = Build540();
  ASSERT_EQ(first.items.size(), settled + 1);
  // Refers into first, which therefore has to stay alive while later lists are compared with it.
  const engine::DrawItem& veil = first.items.back();
  EXPECT_EQ(veil.kind, engine::DrawItem::Kind::Box);
  EXPECT_FLOAT_EQ(veil.box.width, engine::kCanvasWidth);
  EXPECT_FLOAT_EQ(veil.box.height, engine::kCanvasHeight);
  EXPECT_FLOAT_EQ(veil.fill.r, first.background.r);
  EXPECT_GT(veil.fill.a, 0.8f);
  Frames(7);
  float later = Build540().items.back().fill.a;
  EXPECT_LT(later, veil.fill.a);
  EXPECT_GT(later, 0);
  Frames(10);
  EXPECT_EQ(Build540().items.size(), settled);
}

TEST_F(FrameBuilderTest, EveryVisibleChangeChangesTheList) {
  struct Case {
    const char* what;
    std::function<void(engine::Scene&)> change;
  };
  // The changes are made straight on the components and no frame runs before the second list, so
  // the builder has to read the live scene and not something worked out during a frame.
  const Case cases[] = {
      {"a tile moves a little", [](engine::Scene& s) { Named(s, "sprite").localPosition.x += 0.001f; }},
      {"a tile is tinted", [](engine::Scene& s) { Part<engine::SpriteRenderer>(s, "sprite").color = demo::kGold; }},
      {"a tile grows", [](engine::Scene& s) { Named(s, "sprite").localScale = {1.1f, 1.1f, 1}; }},
      {"a letter changes", [](engine::Scene& s) { Part<engine::Text>(s, "sprite").text = "x"; }},
      {"a label changes", [](engine::Scene& s) { Part<engine::Text>(s, "title").text = "puzzle 8"; }},
      {"a switch flips", [](engine::Scene& s) { Part<engine::Toggle>(s, "sound").SetIsOnWithoutNotify(false); }},
      {"a button is disabled", [](engine::Scene& s) { Part<engine::Button>(s, "play").interactable = false; }},
      {"a key is highlighted", [](engine::Scene& s) { Named(s, "play").AddComponent<engine::Animator>().SetBool("Sellected", true); }},
      {"a panel hides", [](engine::Scene& s) { Named(s, "clue").SetActive(false); }},
      {"a hidden image shows", [](engine::Scene& s) { Named(s, "hidden").SetActive(true); }},
      {"a bar fills", [](engine::Scene& s) { Part<engine::Image>(s, "clue").fillAmount = 0.5f; }},
      {"a segment turns", [](engine::Scene& s) { Named(s, "clue").localRotationZ = 3; }},
      {"the content scrolls", [](engine::Scene& s) { Part<engine::ScrollRect>(s, "scroll").SetVerticalNormalizedPosition(0.5f); }},
      {"the camera zooms", [](engine::Scene&) { engine::Camera::main()->orthographicSize = 5.5f; }},
      {"the camera glides", [](engine::Scene&) { engine::Camera::main()->gameObject().localPosition.y = -1; }},
      {"the background changes", [](engine::Scene&) { engine::Camera::main()->background = demo::kStrip; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh engine and scene for each case, so that a change is measured alone and not on top of
    // the ones before it.
    Relaunch();
    Build(BuildDemo);
    DrawList before = Build540();
    c.change(*engine().scene());
    EXPECT_FALSE(Build540() == before);
  }
}

TEST_F(FrameBuilderTest, DisabledControlsAndTheirLabelsFadeTowardsGrey) {
  Build(BuildDemo);
  DrawList list = Build540();
  engine::Vector2 play = Centre(demo::kPlay), locked = Centre(demo::kLocked);
  // Rounds to whole bytes, so that the expected colours can be written as plain numbers without
  // float noise.
  auto bytes = [](engine::Color c) {
    return std::vector<int>{int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255)),
                            int(std::lround(c.a * 255))};
  };
  // Image then label on each button; kGreen is 60,179,113 and white 255,255,255.
  auto enabled = At(list, play.x, play.y), disabled = At(list, locked.x, locked.y);
  ASSERT_EQ(enabled.size(), 2u);
  ASSERT_EQ(disabled.size(), 2u);
  EXPECT_EQ(bytes(enabled[0].fill), (std::vector<int>{60, 179, 113, 255}));
  // The numbers fit a mix of 0.45 of the own colour and 0.55 of a grey near 196, 199, 206. For
  // red, 60 x 0.45 + 196 x 0.55 = 134.8, so 135; for the white label, 255 x 0.45 + 196 x 0.55 =
  // 222.6, so 223. Alpha 153 is 0.6 of 255.
  EXPECT_EQ(bytes(disabled[0].fill), (std::vector<int>{135, 190, 164, 153}));
  EXPECT_EQ(bytes(disabled[1].fill), (std::vector<int>{223, 224, 228, 153}));
  EXPECT_EQ(disabled[1].kind, DrawItem::Kind::Text);
  EXPECT_EQ(disabled[1].text, "LOCKED");  // in capitals, as the label asks
}

// A painter draws a label's lines where the list puts them, at its size: one line with the middle
// of its capitals on the label's anchor, a wrapped block centred on it.
TEST_F(FrameBuilderTest, ALabelComesFittedWithItsLinesPlacedAboutItsAnchor) {
  using engine::TextMeasure;
  Build(BuildDemo);
  auto label = [&](const std::string& text) {
    // Build540 returns by value; taking items straight from the call keeps that temporary list
    // alive for the whole loop.
    for (const DrawItem& item : Build540().items)
      if (item.kind == DrawItem::Kind::Text && item.text == text) return item;
    ADD_FAILURE() << text << " is not drawn";
    return DrawItem{};
  };
  DrawItem one = label("LOCKED");
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_EQ(one.lines[0].text, "LOCKED");
  // y grows upwards and a line is placed by its baseline, so the baseline lies half a capital's
  // height below the middle of the box.
  EXPECT_FLOAT_EQ(one.lines[0].at.y, one.box.cy - TextMeasure::CapHeight(one.fontSize) / 2);

  // The button's one child is the object that holds its label. The text is given in small letters
  // and looked up in capitals, as it is drawn.
  Named(*engine().scene(), "locked").children()[0]->GetComponent<engine::Text>()->text =
      "locked until you clear the puzzle before it";
  DrawItem block = label("LOCKED UNTIL YOU CLEAR THE PUZZLE BEFORE IT");
  ASSERT_GT(block.lines.size(), 1u);
  const float step = TextMeasure::LineHeight(block.fontSize);
  // The top of the block is the first baseline plus the ascent. Half the block's height below it
  // must be the middle of the box: three lines with a step of 60 would put it 90 below the top.
  const float top = block.lines.front().at.y + TextMeasure::Ascent(block.fontSize);
  EXPECT_NEAR(top - step * static_cast<float>(block.lines.size()) / 2, block.box.cy, 0.01f);
  for (size_t i = 0; i < block.lines.size(); ++i) {
    EXPECT_FLOAT_EQ(block.lines[i].at.x, block.box.cx);
    // Measured at the size the list gives, which may differ from the size the label asked for.
    EXPECT_LE(TextMeasure::Width(block.lines[i].text, block.fontSize, block.bold), block.box.width);
    if (i > 0) {
      EXPECT_NEAR(block.lines[i - 1].at.y - block.lines[i].at.y, step, 0.01f);
    }
  }
}

// A dimmed group draws what is under it as a disabled control does, without switching it off.
TEST_F(FrameBuilderTest, ADimmedGroupDrawsItsControlsAsDisabledOnes) {
  Build(BuildDemo);
  engine::Vector2 play = Centre(demo::kPlay), locked = Centre(demo::kLocked);
  auto& group = Named(*engine().scene(), "play").AddComponent<engine::DimGroup>();
  // Adding the group changes nothing until dimmed is set.
  EXPECT_EQ(At(Build540(), play.x, play.y)[0].fill.a, 1.0f);
  group.dimmed = true;
  DrawList list = Build540();
  EXPECT_EQ(At(list, play.x, play.y)[0].fill.a, At(list, locked.x, locked.y)[0].fill.a);
  EXPECT_TRUE(Part<engine::Button>(*engine().scene(), "play").interactable);
}

TEST_F(FrameBuilderTest, AButtonHeldDownDrawsDarkerAndSmallerUntilReleasedOrLeft) {
  Build(BuildDemo);
  engine::Vector2 play = Centre(demo::kPlay);
  const DrawItem rest = At(Build540(), play.x, play.y).at(0);
  auto& input = engine().input();
  input.QueuePointerDown(play);
  Frames(1);
  // Still found at the same centre, so the button shrinks about its middle.
  const DrawItem held = At(Build540(), play.x, play.y).at(0);
  const float f = looks::kFrameLooks.pressedShade;
  EXPECT_FLOAT_EQ(held.fill.r, rest.fill.r * f);
  EXPECT_FLOAT_EQ(held.fill.g, rest.fill.g * f);
  EXPECT_FLOAT_EQ(held.box.width, rest.box.width * looks::kFrameLooks.pressedScale);
  EXPECT_FLOAT_EQ(held.box.height, rest.box.height * looks::kFrameLooks.pressedScale);
  // The play button spans x = 140 to 500 with its centre at 320. One width further is 680, which
  // is outside it and over the locked button.
  input.QueuePointerMove({play.x + demo::kPlay.width, play.y});  // slid off: not pressed any more
  Frames(1);
  EXPECT_EQ(At(Build540(), play.x, play.y).at(0), rest);
  input.QueuePointerUp({play.x + demo::kPlay.width, play.y});
  Frames(1);
  // Letting go outside must not bring the pressed look back.
  EXPECT_EQ(At(Build540(), play.x, play.y).at(0), rest);
}

TEST_F(FrameBuilderTest, ASwitchIsATrackAShadowAndAKnobOnItsSide) {
  Build(BuildDemo);
  engine::Vector2 c = Centre(demo::kToggle);
  auto items = [&] {
    std::vector<DrawItem> out;
    // The knob and its shadow sit off the centre, so At would miss them. The title shares the
    // switch's middle height, 1845, but its centre is 450 units to the left, so the 60 in x keeps
    // it out.
    for (const DrawItem& item : Build540().items)
      if (item.kind != DrawItem::Kind::Clip && std::fabs(item.box.cy - c.y) < 5 && std::fabs(item.box.cx - c.x) < 60)
        out.push_back(item);
    return out;
  };
  auto on = items();
  // Three items and no more: the switch's own image has alpha 0 and adds nothing to the list.
  ASSERT_EQ(on.size(), 3u);
  EXPECT_EQ(on[0].kind, DrawItem::Kind::Box);
  EXPECT_EQ(on[0].fill, looks::kFrameLooks.switchOn);
  EXPECT_FLOAT_EQ(on[0].box.width / on[0].box.height, looks::kFrameLooks.switchAspect);
  EXPECT_EQ(on[1].kind, DrawItem::Kind::Ellipse);
  EXPECT_LT(on[1].box.cy, on[2].box.cy);  // the shadow falls below the knob
  EXPECT_EQ(on[2].fill, looks::kFrameLooks.knob);
  EXPECT_GT(on[2].box.cx, c.x);
  Part<engine::Toggle>(*engine().scene(), "sound").SetIsOnWithoutNotify(false);
  auto off = items();
  ASSERT_EQ(off.size(), 3u);
  EXPECT_EQ(off[0].fill, looks::kFrameLooks.switchOff);
  EXPECT_LT(off[2].box.cx, c.x);
}

TEST_F(FrameBuilderTest, ScrollContentIsClippedToItsViewportAndFillsToTheirShare) {
  Build(BuildDemo);
  Part<engine::Image>(*engine().scene(), "clue").fillAmount = 0.25f;
  DrawList list = Build540();
  // Item b of the content (20, 320 inside a viewport at 240, 300) runs out of the viewport's top.
  engine::CanvasBox clip = ClipOf(list, 240 + 20 + 280, 300 + 320 + 130);
  EXPECT_FLOAT_EQ(clip.cx, Centre(demo::kViewportRect).x);
  EXPECT_FLOAT_EQ(clip.cy, Centre(demo::kViewportRect).y);
  EXPECT_FLOAT_EQ(clip.width, demo::kViewportRect.width);
  EXPECT_FLOAT_EQ(clip.height, demo::kViewportRect.height);
  // The clue strip, a quarter filled from the left.
  engine::Vector2 strip = Centre(demo::kStripRect);
  // The strip is found at its full centre although a quarter of it shows: its box keeps its size
  // and the clip does the cutting, from x = 90 to 90 + 225 = 315. The strip's label has the same
  // centre, but the image comes first and ClipOf stops there.
  clip = ClipOf(list, strip.x, strip.y);
  EXPECT_FLOAT_EQ(clip.cx - clip.width / 2, demo::kStripRect.x);
  EXPECT_FLOAT_EQ(clip.width, demo::kStripRect.width / 4);
  EXPECT_FLOAT_EQ(clip.height, demo::kStripRect.height);
}

TEST_F(FrameBuilderTest, PaintOrderIsWorldThenCanvasesWithRingsAndLettersOverTheirTiles) {
  Build(BuildDemo);
  DrawList list = Build540();
  std::vector<DrawItem::Kind> tile;  // what sits on the highlighted world tile, x = -1.2 world units
  size_t firstUi = 0, lastWorld = 0;
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (item.kind == DrawItem::Kind::Clip) continue;
    // Half the view is 5 units high and 960 canvas units, so y = 3 lands at (3 / 5 + 1) x 960 =
    // 1536. Nothing on the canvas is centred at that height.
    bool world = std::fabs(item.box.cy - (demo::kTileY / 5 + 1) * 960) < 1;
    if (world) lastWorld = i;
    else if (!firstUi) firstUi = i;
    // Half the view's width is 5 x 1080 / 1920 = 2.8125 units, so x = -1.2 lands at (-1.2 / 2.8125
    // + 1) x 540 = 309.6.
    if (world && std::fabs(item.box.cx - (demo::kTileX[0] / 2.8125f + 1) * 540) < 1) tile.push_back(item.kind);
  }
  // The last world item before the first canvas item means that the two groups do not mix. Zero
  // serves as "none yet" for firstUi, which works because the list opens with a clip.
  EXPECT_LT(lastWorld, firstUi);
  EXPECT_EQ(tile, (std::vector<DrawItem::Kind>{DrawItem::Kind::Box, DrawItem::Kind::Box, DrawItem::Kind::Text}));
  // The ring: an outline only, in the highlight colour, just outside the tile.
  auto ring = At(list, (demo::kTileX[0] / 2.8125f + 1) * 540, (demo::kTileY / 5 + 1) * 960)[1];
  EXPECT_EQ(ring.fill.a, 0);
  EXPECT_EQ(ring.outline, looks::kFrameLooks.highlight);
}

// Passed to FigureSprite as a function, which is called with the sprite's colour to make the
// figure.
engine::Figure Dot(Color c) { return {{{engine::FigurePiece::Kind::Ellipse, {{0, 0}, {0.3f, 0.3f}}, 0, false, c}}}; }

TEST_F(FrameBuilderTest, ASpriteIsItsColourTimesTheTintAndIconsAreSharedFigures) {
  // Declared outside the build function because MakeSprite stores their addresses, and the lists
  // below still read them.
  const engine::Sprite tile{"tile", Color::Hex(0xFFFFFF), engine::Shape::RoundedRect, 0.2f, Color::Hex(0x806040)};
  const engine::Sprite star = engine::FigureSprite("star", Color::Hex(0xE76F51), Dot, 0);
  Build([&](engine::Scene& s) {
    MakeCamera(s);
    MakeSprite(s, {-1, 0, 0}, Color::Hex(0xFFD36B, 0.5f), &tile);
    MakeSprite(s, {1, 0, 0}, {1, 1, 1, 1}, &star);
  });
  DrawList first = Build540();
  ASSERT_EQ(first.items.size(), 3u);  // the canvas clip, then the two sprites
  const DrawItem& t = first.items[1];
  // The sprite is white, so the product is the tint itself, alpha included.
  EXPECT_EQ(t.fill, Color::Hex(0xFFD36B, 0.5f));
  EXPECT_EQ(t.outline, Color::Hex(0x806040, 0.5f));  // the outline keeps its colour, takes the alpha
  // Corner radius and outline width are shares of the drawn width, so they grow with the tile.
  EXPECT_FLOAT_EQ(t.radius, 0.2f * t.box.width);
  EXPECT_FLOAT_EQ(t.outlineWidth, looks::kFrameLooks.outlineShare * t.box.width);
  const DrawItem& icon = first.items[2];
  ASSERT_EQ(icon.kind, DrawItem::Kind::Figure);
  ASSERT_TRUE(icon.figure);
  EXPECT_EQ(*icon.figure, Dot(Color::Hex(0xE76F51)));  // the sprite's figure in its colour
  // Compares the pointers, not the contents: a second build must hand out the same figure object.
  EXPECT_EQ(builder.Build(engine(), {540, 960}).items[2].figure, icon.figure);  // made once
}

TEST_F(FrameBuilderTest, TheNullPainterCountsOnlyFramesThatChanged) {
  Build(BuildDemo);
  engine::NullPainter painter({540, 960});
  EXPECT_TRUE(builder.PaintFrame(engine(), painter));
  Frames(3);
  EXPECT_FALSE(builder.PaintFrame(engine(), painter));
  Part<engine::Text>(*engine().scene(), "title").text = "puzzle 9";
  EXPECT_TRUE(builder.PaintFrame(engine(), painter));
  // Makes the painter drop what it last painted, so an unchanged list is painted again.
  painter.Forget();
  EXPECT_TRUE(builder.PaintFrame(engine(), painter));
  // The first frame, the new title and the one after Forget; the unchanged frame was not counted.
  EXPECT_EQ(painter.paints(), 3);
  EXPECT_EQ(painter.last().letterbox.outputWidth(), 540);
}

}  // namespace
