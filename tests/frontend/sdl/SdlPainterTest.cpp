// What a player would notice if drawing broke: things missing, misplaced, in the wrong colour or
// order, text not drawn, content spilling out of its scroll view, hidden things showing, the
// canvas cut off in windows of other shapes.
#include "frontend/sdl/SdlPainter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/DemoScene.h"
#include "frontend/sdl/RenderFixture.h"

using namespace rendertest;
using engine::Rect;

namespace {

class SdlPainterTest : public RenderTest {};

// A point a little inside a rectangle's lower-left corner, clear of rounded corners.
Vector2 Inside(Rect r, float fx = 0.5f, float fy = 0.5f) { return {r.x + r.width * fx, r.y + r.height * fy}; }

TEST_F(SdlPainterTest, EveryVisibleThingIsDrawnWhereItBelongsInItsColour) {
  using namespace demo;
  Build(BuildDemo);
  Draw();
  struct Case {
    const char* what;
    Vector2 canvas;
    Color expected;
  };
  // World places turn into canvas units through the camera's half view: 5 high and 5 x 0.5625 =
  // 2.8125 wide, so x / 2.8125 + 1 runs from 0 to 2 and times 540 spans the canvas. Tiles are
  // sampled 60 units off their centre and the strip near its left end, to miss the text on them.
  const Case cases[] = {
      {"background between things", {540, 1000}, kBackground},
      {"plain tile", {(kTileX[2] / 2.8125f + 1) * 540 + 60, (kTileY / 5 + 1) * 960 + 60}, {1, 1, 1, 1}},
      {"tinted tile", {540 + 60, (kTileY / 5 + 1) * 960 - 60}, kGold},
      {"clue strip", Inside(kStripRect, 0.02f), kStrip},
      {"button", Inside(kPlay, 0.1f), kGreen},
      {"scroll viewport", {250, 310}, kViewport},
      {"content inside the viewport", Inside({260, 320, 560, 260}), kItemA},
      {"content cut by the viewport, inside part", {540, 660}, kItemB},
      {"content cut by the viewport, outside part", {540, 800}, kBackground},
      {"content wholly outside the viewport", {540, 1050}, kBackground},
      {"inactive image", Inside(kHiddenA), kBackground},
      {"disabled image component", Inside(kHiddenB), kBackground},
      {"inactive world tile", {540, (0.5f / 5 + 1) * 960}, kBackground},
      {"switch knob on the right when on", Inside(kToggle, 0.72f), Color::Hex(0xFFFFFF)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Color p = AtCanvas(c.canvas.x, c.canvas.y);
    EXPECT_TRUE(Shows(p, c.expected)) << "got " << int(p.r) << "," << int(p.g) << "," << int(p.b);
  }
}

TEST_F(SdlPainterTest, TextIsDrawnInsideItsLabel) {
  using namespace demo;
  Build(BuildDemo);
  Draw();
  struct Case {
    const char* what;
    Rect label;
    Color under;
    int minPixels;
  };
  // The last number is the least ink expected, in pixels. It is far below what the text covers in
  // full, so it tells drawn from missing text without tying the test to exact glyph shapes.
  const Case cases[] = {
      {"title", kTitle, kBackground, 300},
      {"clue", {120, 1250, 840, 120}, kStrip, 300},
      {"button label", kPlay, kGreen, 150},
      {"tile letter", {(kTileX[2] / 2.8125f + 1) * 540 - 60, (kTileY / 5 + 1) * 960 - 60, 120, 120}, {1, 1, 1, 1}, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Ink is whatever differs from the colour beneath, so the text's own colour does not matter.
    EXPECT_GT(CountOther(c.label, c.under), c.minPixels);
  }
  // The title's glyphs stay within its rectangle: the band around it is bare background.
  EXPECT_EQ(CountOther({kTitle.x - 40, kTitle.y - 60, kTitle.width + 80, 60}, kBackground), 0);
  // With y growing upwards, the band checked before this one lies under the title; this one lies
  // to its left.
  EXPECT_EQ(CountOther({kTitle.x - 40, kTitle.y, 40, kTitle.height}, kBackground), 0);
}

TEST_F(SdlPainterTest, ADisabledButtonLooksDifferentFromAnEnabledOne) {
  using namespace demo;
  Build(BuildDemo);
  Draw();
  // Both buttons are sampled at the same offset from their corner, so the same part of each is
  // compared.
  SDL_Color enabled = AtCanvas(kPlay.x + 30, kPlay.y + 70), disabled = AtCanvas(kLocked.x + 30, kLocked.y + 70);
  EXPECT_TRUE(Shows(enabled, kGreen));
  // The wide tolerance asks for a difference a player can see: at least one channel must be more
  // than 30 steps away from the green.
  EXPECT_FALSE(Shows(disabled, kGreen, 30));
}

TEST_F(SdlPainterTest, LetterboxingKeepsTheWholeCanvasInWindowsOfOtherShapes) {
  using namespace demo;
  Build(BuildDemo);
  struct Case {
    const char* what;
    int width, height;
    SDL_Rect canvas;  // where the 9:16 canvas must land, in pixels
  };
  // The narrower side decides the canvas size. At 600 x 800 the height gives 800 x 9 / 16 = 450
  // across and 75 left on each side; at 360 x 780 the width gives 360 x 16 / 9 = 640 down and 70
  // above and below.
  const Case cases[] = {
      {"3:4, bars left and right", 600, 800, {75, 0, 450, 800}},
      {"9:19.5, bars above and below", 360, 780, {0, 70, 360, 640}},
      {"9:16, no bars", 540, 960, {0, 0, 540, 960}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& f = Draw(c.width, c.height);
    // Samples are taken three pixels inside the canvas, clear of blended edge pixels.
    const int in = 3;
    const int left = c.canvas.x + in, right = c.canvas.x + c.canvas.w - 1 - in;
    const int top = c.canvas.y + in, bottom = c.canvas.y + c.canvas.h - 1 - in;
    EXPECT_TRUE(Shows(f.Pixel(left, bottom), kCorners[0]));
    EXPECT_TRUE(Shows(f.Pixel(right, bottom), kCorners[1]));
    EXPECT_TRUE(Shows(f.Pixel(left, top), kCorners[2]));
    EXPECT_TRUE(Shows(f.Pixel(right, top), kCorners[3]));
    // Beyond the canvas only the bars show, and they are not the canvas background.
    if (c.canvas.x > 0) {
      SDL_Color bar = f.Pixel(c.canvas.x / 2, c.height / 2);
      EXPECT_FALSE(Shows(bar, kBackground));
      // The bar's colour is not spelled out: the left bar's pixel, turned from bytes to the 0 to 1
      // range of Color, is what the right bar must show.
      EXPECT_TRUE(Shows(f.Pixel(c.width - 1 - c.canvas.x / 2, c.height / 2), {bar.r / 255.f, bar.g / 255.f, bar.b / 255.f}));
    }
    if (c.canvas.y > 0) {
      EXPECT_FALSE(Shows(f.Pixel(c.width / 2, c.canvas.y / 2), kBackground));
    }
  }
}

TEST_F(SdlPainterTest, NearerSpritesCoverFartherOnesThenHigherSortingOrder) {
  const Color red = Color::Hex(0xD03030), blue = Color::Hex(0x3050D0);
  struct Case {
    const char* what;
    float redZ, blueZ;
    int redOrder, blueOrder;
    Color onTop;
  };
  // A smaller z is nearer. Red is created first in each row, so the rows where red wins show that
  // depth, then sorting order, outrank the order of creation, which decides only when both are
  // equal.
  const Case cases[] = {
      {"blue nearer", 1, 0, 0, 0, blue},
      {"red nearer, though created first", 0, 1, 0, 0, red},
      {"same depth, red sorted higher", 0, 0, 2, 1, red},
      {"same depth and order: the later one", 0, 0, 0, 0, blue},
      {"depth wins over sorting order", 0, 1, 0, 5, red},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Relaunch();
    Build([&](engine::Scene& s) {
      MakeCamera(s);
      MakeSprite(s, {0, 0, c.redZ}, red, &kSquare, c.redOrder);
      MakeSprite(s, {0, 0, c.blueZ}, blue, &kSquare, c.blueOrder);
    });
    Draw();
    // Both sprites cover the same place, so one pixel tells which was painted last.
    EXPECT_TRUE(Shows(AtWorld(0.2f, 0.2f), c.onTop));
  }
}

TEST_F(SdlPainterTest, ALetterIsCoveredWithItsTileByANearerTile) {
  Build([](engine::Scene& s) {
    MakeCamera(s);
    auto& far = MakeSprite(s, {0, 0, 1}, {1, 1, 1, 1}, &kSquare);
    AddWorldText(far.gameObject(), "m", 0.8f, demo::kInk);
    MakeSprite(s, {0, 0, 0}, demo::kGold, &kSquare, 0);
  });
  Draw();
  // One world unit is 1920 / 10 = 192 canvas units, so the 0.8 letter is about 154 high and this
  // 160 square takes it in. Drawing all letters after all tiles would leave ink here.
  EXPECT_EQ(CountOther({540 - 80, 960 - 80, 160, 160}, demo::kGold), 0);
}

TEST_F(SdlPainterTest, SpritesFollowPositionScaleAndCameraZoom) {
  Build([](engine::Scene& s) {
    MakeCamera(s);
    auto& tile = MakeSprite(s, {1, -2, 0}, demo::kGold, &kSquare);
    tile.gameObject().localScale = {2, 0.5f, 1};
  });
  Draw();
  // 2 x 0.5 world units around (1, -2).
  EXPECT_TRUE(Shows(AtWorld(1.9f, -2), demo::kGold));
  // The tile spans x from 0 to 2 and y from -2.25 to -1.75: this point and the one before lie just
  // inside, the next two just outside.
  EXPECT_TRUE(Shows(AtWorld(0.1f, -1.8f), demo::kGold));
  EXPECT_TRUE(Shows(AtWorld(2.2f, -2), kBackground));
  EXPECT_TRUE(Shows(AtWorld(1, -1.6f), kBackground));

  // Zooming out to twice the view halves everything about the camera's centre.
  engine::Camera::main()->orthographicSize = 10;
  Draw();
  // AtWorld still reckons with a half view of 5, so at 10 a world point is found at half its
  // coordinates: the inside point (1.9, -2) is looked up at (0.95, -1).
  EXPECT_TRUE(Shows(AtWorld(0.5f * 1.9f, -1), demo::kGold));
  EXPECT_TRUE(Shows(AtWorld(0.5f * 2.2f, -1), kBackground));
}

TEST_F(SdlPainterTest, WorldLettersScaleWithTheirTileAndTheCamera) {
  engine::SpriteRenderer* tile = nullptr;
  Build([&](engine::Scene& s) {
    MakeCamera(s);
    tile = &MakeSprite(s, {0, 0, 0}, {1, 1, 1, 1}, &kSquare);
    tile->size = {3, 3};
    AddWorldText(tile->gameObject(), "h", 1.5f, demo::kInk);
  });
  // Just the tile at full size: 3 world units x 192 = 576 canvas units a side, around the canvas
  // centre.
  const Rect around{540 - 288, 960 - 288, 576, 576};
  // Measures the letter's height as the number of pixel rows with some ink. Each step of 2 canvas
  // units is one pixel row of the default frame.
  auto inkRows = [&] {
    int rows = 0;
    for (float y = around.y; y < around.y + around.height; y += 2)
      rows += CountShowing({around.x, y, around.width, 2}, demo::kInk) > 0;
    return rows;
  };
  Draw();
  int full = inkRows();
  // The font size of 1.5 world units is 288 canvas units or 144 pixels, so the capital should take
  // about 105 rows.
  EXPECT_NEAR(full, 0.73 * 1.5 * 192 / 2, 8);  // a capital H is about 0.73 of the font size tall
  tile->gameObject().localScale = {0.5f, 0.5f, 1};
  Draw();
  EXPECT_NEAR(inkRows(), full / 2.0, 3);
  // Put back to full size before the zoom, so that the camera alone accounts for the second
  // halving; together they would give a quarter.
  tile->gameObject().localScale = {1, 1, 1};
  engine::Camera::main()->orthographicSize = 10;
  Draw();
  EXPECT_NEAR(inkRows(), full / 2.0, 3);
}

// UI states a player reads at a glance.
class UiStatesTest : public RenderTest {
 protected:
  GameObject* canvas = nullptr;
  // Fills a canvas while the scene is built and draws it once. A test that changes something
  // afterwards has to call Draw again before it reads pixels.
  void BuildUi(std::function<void(GameObject&)> fill) {
    Build([&](engine::Scene& s) {
      MakeCamera(s);
      canvas = &MakeCanvas(s);
      fill(*canvas);
    });
    Draw();
  }
};

TEST_F(UiStatesTest, ASwitchShowsItsStateByKnobSideAndTrackColour) {
  engine::Toggle* toggle = nullptr;
  BuildUi([&](GameObject& c) {
    auto& rt = Place(c, "switch", {400, 900, 280, 140});
    // Fully transparent, so the knob and track seen below cannot come from this image.
    AddImage(rt, {1, 1, 1, 0});
    toggle = &rt.gameObject().AddComponent<engine::Toggle>();
  });
  const Color knob = Color::Hex(0xFFFFFF);
  // The switch spans x from 400 to 680, and the samples lie 70 units in from each end at mid
  // height. They are taken before the flip, while the switch is still off.
  SDL_Color leftOff = AtCanvas(470, 970), rightOff = AtCanvas(610, 970);
  toggle->SetIsOnWithoutNotify(true);
  Draw();
  SDL_Color leftOn = AtCanvas(470, 970), rightOn = AtCanvas(610, 970);
  EXPECT_TRUE(Shows(leftOff, knob));
  EXPECT_TRUE(Shows(rightOn, knob));
  EXPECT_FALSE(Shows(rightOff, knob, 30));
  EXPECT_FALSE(Shows(leftOn, knob, 30));
  // The knob hides one end in each state, so the track is compared between the left end when on
  // and the right end when off.
  EXPECT_FALSE(Shows(leftOn, {rightOff.r / 255.f, rightOff.g / 255.f, rightOff.b / 255.f}, 30));  // track colour
  EXPECT_FALSE(Shows(rightOff, kBackground, 30));
}

TEST_F(UiStatesTest, ASelectedObjectGetsAHighlightRingAndLosesIt) {
  engine::Animator* animator = nullptr;
  BuildUi([&](GameObject& c) {
    auto& rt = Place(c, "key", {440, 900, 200, 200});
    AddImage(rt, Color::Hex(0xFFFFFF), &kSquare);
    animator = &rt.gameObject().AddComponent<engine::Animator>();
    animator->SetBool("Sellected", true);
  });
  // The key starts at y = 900 and this band ends at 896, so any ink in it lies outside the key
  // itself.
  EXPECT_GT(CountOther({420, 880, 240, 16}, kBackground), 100);  // just below the key
  EXPECT_TRUE(Shows(AtCanvas(540, 1000), Color::Hex(0xFFFFFF)));
  animator->SetBool("Sellected", false);
  Draw();
  EXPECT_EQ(CountOther({420, 880, 240, 16}, kBackground), 0);
}

TEST_F(UiStatesTest, FillAmountShowsOnlyTheFilledShareFromLeftOrBottom) {
  engine::Image *bar = nullptr, *column = nullptr;
  const Color fill = Color::Hex(0xF2C94C);
  BuildUi([&](GameObject& c) {
    bar = &AddImage(Place(c, "bar", {140, 1400, 800, 80}), fill, &kSquare);
    // A quarter of 800 from the left end at 140 stops the fill at 340, between the samples at 320
    // and 360.
    bar->fillAmount = 0.25f;
    column = &AddImage(Place(c, "column", {500, 600, 80, 600}), fill, &kSquare);
    // Half of 600 from the bottom at 600 stops the fill at 900, between the samples at 880 and
    // 920.
    column->fillAmount = 0.5f;
    column->fillMethod = engine::FillMethod::Vertical;
  });
  EXPECT_TRUE(Shows(AtCanvas(180, 1440), fill));
  EXPECT_TRUE(Shows(AtCanvas(320, 1440), fill));
  EXPECT_TRUE(Shows(AtCanvas(360, 1440), kBackground));
  EXPECT_TRUE(Shows(AtCanvas(900, 1440), kBackground));
  EXPECT_TRUE(Shows(AtCanvas(540, 620), fill));
  EXPECT_TRUE(Shows(AtCanvas(540, 880), fill));
  EXPECT_TRUE(Shows(AtCanvas(540, 920), kBackground));
  EXPECT_TRUE(Shows(AtCanvas(540, 1180), kBackground));
  // An empty bar must leave nothing, not even a sliver or cap at its start.
  bar->fillAmount = 0;
  Draw();
  EXPECT_TRUE(Shows(AtCanvas(180, 1440), kBackground));
}

TEST_F(UiStatesTest, ARotatedImageTurnsAboutItsCentre) {
  const Color line = Color::Hex(0xF2C94C);
  engine::Image* image = nullptr;
  BuildUi([&](GameObject& c) { image = &AddImage(Place(c, "segment", {340, 940, 400, 40}), line, &kSquare); });
  // This point is 160 to the right of the centre at (540, 960) and the next one 160 above it. The
  // segment reaches 200 either way but is only 40 thick, so a quarter turn swaps which of the two
  // it covers.
  EXPECT_TRUE(Shows(AtCanvas(700, 960), line));
  EXPECT_TRUE(Shows(AtCanvas(540, 1120), kBackground));
  image->gameObject().localRotationZ = 90;
  Draw();
  EXPECT_TRUE(Shows(AtCanvas(540, 1120), line));
  EXPECT_TRUE(Shows(AtCanvas(700, 960), kBackground));
  image->gameObject().localRotationZ = 45;  // counter-clockwise: up to the right
  Draw();
  EXPECT_TRUE(Shows(AtCanvas(540 + 100, 960 + 100), line));
  // The mirror image of the point before: a clockwise turn would fill this one instead.
  EXPECT_TRUE(Shows(AtCanvas(540 - 100, 960 + 100), kBackground));
}

TEST_F(UiStatesTest, LaterCanvasesAndLaterSiblingsDrawOnTop) {
  const Color under = Color::Hex(0x2D9CDB), over = Color::Hex(0xEB5757);
  Build([&](engine::Scene& s) {
    MakeCamera(s);
    // Created first but with the higher order, so it is the order number and not the creation that
    // puts this canvas on top.
    GameObject& top = MakeCanvas(s, 5);
    AddImage(Place(top, "over", {400, 900, 200, 200}), over, &kSquare);
    GameObject& bottom = MakeCanvas(s, 1);
    AddImage(Place(bottom, "under", {300, 800, 400, 400}), under, &kSquare);
    AddImage(Place(bottom, "sibling over", {300, 800, 100, 100}), over, &kSquare);
  });
  Draw();
  EXPECT_TRUE(Shows(AtCanvas(500, 1000), over));
  // Outside the top canvas's image, which ends at 600 and 1100, so the lower canvas shows through.
  EXPECT_TRUE(Shows(AtCanvas(650, 1150), under));
  EXPECT_TRUE(Shows(AtCanvas(350, 850), over));
}

// Labels: capitals, wrapping, and the cache that keeps them from being drawn anew every frame.
class LabelTest : public RenderTest {
 protected:
  engine::Text* label = nullptr;
  void BuildLabel(const std::string& text, Rect rect, float size) {
    Build([&](engine::Scene& s) {
      MakeCamera(s);
      label = &AddLabel(Place(MakeCanvas(s), "label", rect), text, size, {1, 1, 1, 1});
    });
  }
  // Every pixel of a band of the frame, to compare two drawings.
  std::vector<Uint8> Band(int y0, int y1) {
    std::vector<Uint8> out;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < frame().width(); ++x) {
        SDL_Color p = frame().Pixel(x, y);
        out.insert(out.end(), {p.r, p.g, p.b});
      }
    return out;
  }
};

TEST_F(LabelTest, UpperCaseShowsCapitalsAndLeavesTheTextAlone) {
  BuildLabel("ABC", {240, 900, 600, 120}, 80);
  Draw();
  // The label runs from 900 to 1020 and is centred on 960, the middle of the canvas, so halving
  // gives the same pixel rows whether counted from the top or the bottom: 450 to 510.
  auto capitals = Band(900 / 2, 1020 / 2 + 1);
  label->text = "abc";
  Draw();
  auto lower = Band(900 / 2, 1020 / 2 + 1);
  label->upperCase = true;
  Draw();
  EXPECT_EQ(Band(900 / 2, 1020 / 2 + 1), capitals);
  // Guards the comparison above: if small letters looked the same, it would prove nothing about
  // capitals.
  EXPECT_NE(lower, capitals);
  EXPECT_EQ(label->text, "abc");
}

TEST_F(LabelTest, BoldIsHeavierThanRegular) {
  BuildLabel("HEAVY", {240, 900, 600, 120}, 80);
  Draw();
  int regular = CountOther({240, 900, 600, 120}, kBackground);
  label->bold = true;
  Draw();
  // At least a tenth more ink, so rounding at the glyph edges cannot pass for bold.
  EXPECT_GT(CountOther({240, 900, 600, 120}, kBackground), regular * 11 / 10);
}

TEST_F(LabelTest, AlignmentPutsTheTextAtTheLeftOrRightEnd) {
  BuildLabel("HI", {140, 900, 800, 120}, 80);
  struct Case {
    engine::TextAlign align;
    Rect inked, bare;
  };
  // The label spans 140 to 940. The inked box is the end, or the middle, where the text should
  // sit, and the bare box is an end it must leave empty.
  const Case cases[] = {
      {engine::TextAlign::Left, {140, 900, 200, 120}, {740, 900, 200, 120}},
      {engine::TextAlign::Right, {740, 900, 200, 120}, {140, 900, 200, 120}},
      {engine::TextAlign::Center, {440, 900, 200, 120}, {140, 900, 200, 120}},
  };
  for (const auto& c : cases) {
    label->align = c.align;
    Draw();
    EXPECT_GT(CountOther(c.inked, kBackground), 100);
    EXPECT_EQ(CountOther(c.bare, kBackground), 0);
  }
}

TEST_F(LabelTest, TextTooWideForItsLabelWrapsOrShrinksToStayInside) {
  const Rect rect{340, 700, 400, 500};
  BuildLabel("a long clue that cannot fit on one line of this label", rect, 60);
  Draw();
  EXPECT_GT(CountOther(rect, kBackground), 500);
  // This and the next three checks cover the bands left, right, below and above the label, where
  // spilled text would show.
  EXPECT_EQ(CountOther({rect.x - 100, rect.y, 100, rect.height}, kBackground), 0);
  EXPECT_EQ(CountOther({rect.x + rect.width, rect.y, 100, rect.height}, kBackground), 0);
  EXPECT_EQ(CountOther({rect.x, rect.y - 60, rect.width, 60}, kBackground), 0);
  EXPECT_EQ(CountOther({rect.x, rect.y + rect.height, rect.width, 60}, kBackground), 0);

  label->text = "Unbreakablewordthatistoolong";  // no space to wrap at: shrinks instead
  Draw();
  EXPECT_GT(CountOther(rect, kBackground), 100);
  EXPECT_EQ(CountOther({rect.x - 100, rect.y, 100, rect.height}, kBackground), 0);
  EXPECT_EQ(CountOther({rect.x + rect.width, rect.y, 100, rect.height}, kBackground), 0);
}

TEST_F(LabelTest, ALabelIsRenderedOnceAndReusedWhateverItsColour) {
  BuildLabel("COINS 120", {240, 900, 600, 120}, 64);
  Draw();
  // The reference stays good through the test because Draw keeps its frame while the size is
  // unchanged; another size would replace the painter and its cache.
  const sdlfront::TextCache& cache = frame().painter().text();
  long first = cache.renderCount();
  EXPECT_GT(first, 0);
  for (int i = 0; i < 5; ++i) Draw();
  EXPECT_EQ(cache.renderCount(), first);
  label->color = Color::Hex(0xFFD36B);
  Draw();
  // Colour has to be applied when the cached picture is drawn, not be part of what is cached. The
  // next check makes sure the new colour did reach the frame.
  EXPECT_EQ(cache.renderCount(), first);
  EXPECT_GT(CountShowing({240, 900, 600, 120}, Color::Hex(0xFFD36B)), 40);
  label->text = "COINS 121";
  Draw();
  // One more and not two: the label is rendered as a whole, and the frame drawn with the new text
  // does it once.
  EXPECT_EQ(cache.renderCount(), first + 1);
}

}  // namespace

namespace {

// Only what changed is painted again, and the picture is the one a whole repaint gives.
class RepaintTest : public RenderTest {
 protected:
  // Three bytes per pixel, row by row from the top; the comparison of two pictures steps by three
  // to stay on whole pixels.
  std::vector<Uint8> Pixels(sdlfront::SoftwareFrame& f) {
    std::vector<Uint8> out;
    for (int y = 0; y < f.height(); ++y)
      for (int x = 0; x < f.width(); ++x) {
        SDL_Color p = f.Pixel(x, y);
        out.insert(out.end(), {p.r, p.g, p.b});
      }
    return out;
  }
};

TEST_F(RepaintTest, UnchangedFramesAreSkippedAndChangedOnesPainted) {
  Build(BuildDemo);
  sdlfront::SoftwareFrame frame(540, 960);
  EXPECT_TRUE(frame.DrawIfChanged(engine()));
  // Time passing with nothing moving must not count as a change.
  Frames(3);
  EXPECT_FALSE(frame.DrawIfChanged(engine()));
  engine().scene()->Find("sound")->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
  EXPECT_TRUE(frame.DrawIfChanged(engine()));
  EXPECT_FALSE(frame.DrawIfChanged(engine()));
  frame.Draw(engine());  // asked to paint (an exposed window): paints whatever the list
  // The list equals the last one painted, yet all 518,400 pixels are done again, since an exposed
  // window may have lost its contents.
  EXPECT_EQ(frame.painter().lastFrame().pixels, 540 * 960);
  EXPECT_FALSE(frame.DrawIfChanged(engine()));
}

// A window's first frame is painted straight onto it; the picture kept for partial repaints is
// made and painted whole with the next frame, and from then on only what changed is repainted.
TEST_F(RepaintTest, AWindowGetsItsFirstFrameStraightAndKeepsThePictureFromTheNext) {
  Build(BuildDemo);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  auto shown = [&] {
    SDL_RenderPresent(renderer);
    const Uint32* p = static_cast<const Uint32*>(surface->pixels);
    // A row of the surface may be longer than 540 pixels, so the copy goes by pitch, four bytes to
    // a pixel.
    std::vector<Uint32> out(p, p + 960 * (surface->pitch / 4));
    // The top byte of XRGB8888 holds no colour, so it is masked out of the comparison.
    for (Uint32& v : out) v &= 0xFFFFFFu;
    return out;
  };
  {
    // The inner block ends the painter before the renderer it draws with is destroyed.
    sdlfront::SdlPainter painter(renderer, sdlfront::SdlPainter::Output::Window);
    const long all = 540 * 960;
    ASSERT_TRUE(engine().Paint(painter, false));
    const std::vector<Uint32> first = shown();
    ASSERT_TRUE(engine().Paint(painter, false));  // the kept picture, painted whole
    EXPECT_EQ(painter.lastFrame().pixels, all);
    EXPECT_EQ(shown(), first);
    EXPECT_FALSE(engine().Paint(painter, false));
    engine().scene()->Find("sound")->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
    ASSERT_TRUE(engine().Paint(painter, false));
    // The flipped switch may cost less than a tenth of the frame, 51,840 pixels, which a whole
    // repaint would exceed.
    EXPECT_LT(painter.lastFrame().pixels, all / 10);
    const std::vector<Uint32> changed = shown();
    EXPECT_NE(changed, first);
    // After this the painter may not rely on its kept picture: the next paint covers the whole
    // frame though nothing changed, and must give the same result.
    painter.Forget();
    ASSERT_TRUE(engine().Paint(painter, false));
    EXPECT_EQ(painter.lastFrame().pixels, all);
    EXPECT_EQ(shown(), changed);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST_F(RepaintTest, APartRepaintedGivesThePictureOfAWholeRepaint) {
  struct Case {
    const char* what;
    std::function<void(engine::Scene&)> change;
    double mostShare;  // of the frame's pixels repainted
  };
  // Each limit leaves room around the changed thing: 0.05 of the frame is 25,920 pixels. The
  // camera row allows 1 because everything in the world shifts with it.
  const Case cases[] = {
      {"a letter changes", [](engine::Scene& s) { s.Find("sprite")->GetComponent<engine::Text>()->text = "x"; }, 0.05},
      {"a switch flips", [](engine::Scene& s) { s.Find("sound")->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(false); }, 0.05},
      {"a tile moves under another", [](engine::Scene& s) { s.Find("sprite")->localPosition.x += 1.0f; }, 0.1},
      {"a panel hides", [](engine::Scene& s) { s.Find("clue")->SetActive(false); }, 0.15},
      {"a key is highlighted", [](engine::Scene& s) { s.Find("play")->AddComponent<engine::Animator>().SetBool("Sellected", true); }, 0.1},
      {"the content scrolls", [](engine::Scene& s) { s.Find("scroll")->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.5f); }, 0.3},
      {"the camera glides", [](engine::Scene&) { engine::Camera::main()->gameObject().localPosition.y = -0.3f; }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Relaunch();
    Build(BuildDemo);
    sdlfront::SoftwareFrame partly(540, 960), whole(540, 960);
    // Painted before the change so that the next call has a picture to build on. The other frame
    // is first drawn after the change and serves as the reference.
    partly.Draw(engine());
    c.change(*engine().scene());
    ASSERT_TRUE(partly.DrawIfChanged(engine()));
    EXPECT_LE(partly.painter().lastFrame().pixels, c.mostShare * 540 * 960);
    whole.Draw(engine());
    // Shapes the two frames cached at different moments may differ by a rounding step on their
    // soft edges, and a pixel whose centre lies right on a curve's chord may land on either side.
    auto a = Pixels(partly), b = Pixels(whole);
    int off = 0;
    // A pixel counts once when any of its channels is more than 3 steps off.
    for (size_t i = 0; i < a.size(); i += 3)
      off += std::abs(a[i] - b[i]) > 3 || std::abs(a[i + 1] - b[i + 1]) > 3 || std::abs(a[i + 2] - b[i + 2]) > 3;
    EXPECT_LE(off, 40);
  }
}

TEST_F(RepaintTest, EveryFrameIsTexturedQuadsAndEachShapeIsRasterisedOnce) {
  Build(BuildDemo);
  sdlfront::SoftwareFrame frame(540, 960);
  frame.Draw(engine());
  const long rendered = frame.painter().shapes().renderCount();
  EXPECT_GT(rendered, 10);
  for (int i = 0; i < 3; ++i) {
    const auto& stats = frame.painter().lastFrame();
    // Four corners to a quad: a shape sent as a finer mesh would need more vertices than this. The
    // figures are read before the next Draw, so the first round checks the first frame.
    EXPECT_LE(stats.vertices, 4 * stats.calls);  // quads and fills only, the first frame too
    frame.Draw(engine());
  }
  // Three more whole paints found each shape in the cache.
  EXPECT_EQ(frame.painter().shapes().renderCount(), rendered);
}

}  // namespace
