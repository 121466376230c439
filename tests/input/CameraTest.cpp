#include <algorithm>
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "input/CameraController.h"
#include "input/CameraScroll.h"
#include "engine/Ui.h"
#include "scenes/Layout.h"
#include "e2e/PlayHelpers.h"

namespace {

// Rows whose tile centres span x -3..5 and y 0..20 at depth 0, framed with border 2, seen through
// the middle half of the view with a margin of 1; too tall to fit at half-height 10, the smallest
// and largest view allowed, so it keeps that size and scrolls.
class CameraBoxTest : public EngineTest {
 protected:
  CameraController* con = nullptr;
  CameraScroll* scroll = nullptr;
  engine::Camera* camera = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    engine().RegisterScene(2, [this](engine::Scene& s) {
      auto& camObj = s.CreateObject("cam");
      camObj.localPosition = {0, 0, -10};
      camera = &camObj.AddComponent<engine::Camera>([](engine::Camera& c) { c.isMain = true; });
      con = &camObj.AddComponent<CameraController>([this](CameraController& c) {
        c.border = 2;
        c._camera = camera;
        c.viewBottom = c.viewTopDepth = engine::kCanvasHeight / 4;
        c.rowMargin = 1;
        c.smallestSize = c.largestSize = 10;
      });
      scroll = &camObj.AddComponent<CameraScroll>([this](CameraScroll& c) { c.con = con; });
      s.CreateObject("words").AddComponent<WordManager>();
      auto row = [&](const std::string& word, engine::Vector3 at) {
        WordScript& w = RowTemplate()(s, nullptr);
        w._spaceing = 1;
        w.SetUp(CrossWord(word, "", 0), 0, 0);
        w.gameObject().localPosition = at;
        WordManager::Instance()->OnWordSpawned(&w);
      };
      row("abcdefghi", {-3, 0, 0});  // x -3 .. 5
      row("z", {0, 20, 0});
    });
    engine().LoadScene(2);
    Frames(1);
    RunFor(1.0);
  }
  float camY() { return camera->gameObject().position().y; }
};

// Size 10: the view band runs from 5 below the camera to 5 above it.
TEST_F(CameraBoxTest, FramingFitsTheWidthAndGivesTheRangeThatShowsEveryRow) {
  EXPECT_EQ(con->bound.min(), (engine::Vector3{-3, 0, -10}));
  EXPECT_EQ(con->bound.max(), (engine::Vector3{5, 20, 0}));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
  EXPECT_FLOAT_EQ(con->floorY, 4);  // the bottom row 1 above the band's lower edge
  EXPECT_FLOAT_EQ(con->cap, 16);    // the top row 1 below its upper edge
  EXPECT_EQ(camera->gameObject().position(), (engine::Vector3{1, 10, -5}));
}

TEST_F(CameraBoxTest, GlidesBringTheRowIntoViewWithinTheRange) {
  // The -6 offset would put a row outside the band; it is held to 4 below the row.
  for (auto [row, expected] : {std::pair{12.0f, 8.0f}, {1.0f, 4.0f}, {22.0f, 16.0f}}) {
    scroll->AdjustToWord(row);
    RunFor(0.56);
    EXPECT_FLOAT_EQ(camY(), expected) << row;
  }
}

TEST_F(CameraBoxTest, ZoomOutShowsTheWholeBoard) {
  con->ZoomOut();
  RunFor(0.51);
  EXPECT_FLOAT_EQ(camY(), 0);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 27);
}

TEST_F(CameraBoxTest, DragsFollowTheFingerAndStopAtTheEndsNeverAgainstIt) {
  HeadlessDriver driver(engine());
  float unitsPerWorld = engine::kCanvasHeight / (2 * camera->orthographicSize);
  struct Case { float from, fingerUp, to; };
  for (auto c : {Case{10, 2, 8},      // the board follows the finger
                 Case{4.5f, 2, 4},    // stops at the lowest height
                 Case{15.5f, -2, 16}, // and at the highest
                 Case{3, 1, 3},       // below the range (a glide's end): no further down
                 Case{3, -1, 4}}) {   // but up with the finger, back into it
    camera->gameObject().SetPosition({1, c.from, -5});
    driver.Drag({540, 900}, {540, 900 + c.fingerUp * unitsPerWorld}, 0.3);
    EXPECT_NEAR(camY(), c.to, 1e-3) << c.from << " " << c.fingerUp;
    EXPECT_FALSE(scroll->IsScrolling);  // reset once no finger touches
  }
}

}  // namespace

namespace {

class BoardViewTest : public GameTest {
 protected:
  float camY() { return Camera()->gameObject().position().y; }
  // Every tile of every row where the board is seen.
  bool AllRowsInView() {
    for (size_t r = 0; r < words()->_words.size(); ++r)
      if (!InBoardView(driver->TileScreenPoint(static_cast<int>(r), 0))) return false;
    return true;
  }
  // Drags the finger from `from` to `to` frame by frame; false when any frame moved the camera
  // the same way as the finger (the board against it).
  bool DragFollowsTheFinger(engine::Vector2 from, engine::Vector2 to, int frames) {
    auto& input = engine().input();
    input.QueuePointerDown(from);
    driver->Frames(1);
    bool ok = true;
    for (int i = 1; i <= frames; ++i) {
      float before = camY();
      input.QueuePointerMove(from + (to - from) * (static_cast<float>(i) / frames));
      driver->Frames(1);
      float moved = camY() - before;
      if ((to.y - from.y) * moved > 0) ok = false;
    }
    input.QueuePointerUp(to);
    driver->Frames(1);
    return ok;
  }
  // The screen box that holds every tile of the board.
  struct Box { float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f; };
  Box BoardBox() {
    const float tile = engine::kCanvasHeight / (2 * Camera()->orthographicSize);
    Box b;
    for (size_t r = 0; r < words()->_words.size(); ++r)
      for (size_t c = 0; c < Row(static_cast<int>(r))->wordTiles.size(); ++c) {
        engine::Vector2 p = driver->TileScreenPoint(static_cast<int>(r), static_cast<int>(c));
        b.x0 = std::min(b.x0, p.x - tile / 2), b.x1 = std::max(b.x1, p.x + tile / 2);
        b.y0 = std::min(b.y0, p.y - tile / 2), b.y1 = std::max(b.y1, p.y + tile / 2);
      }
    return b;
  }
  // Selects every row in turn; true when each one ends up in view.
  bool EveryRowGlidesIntoView() {
    for (size_t r = 0; r < words()->_words.size(); ++r) {
      input()->SelectWord(Row(static_cast<int>(r)));
      driver->Wait(0.6);
      if (!InBoardView(driver->TileScreenPoint(static_cast<int>(r), 0))) return false;
    }
    return true;
  }
};

TEST_F(BoardViewTest, AShortWideBoardFitsAndNeverScrolls) {
  pack.levelContainers = {MakePuzzle("1,ahgb", {{"abcdefgh", 0}, {"bcdefgha", 7}, {"gab", 1}, {"bag", 0}})};
  Open();
  driver->Wait(0.1);  // the first glide ends
  EXPECT_FLOAT_EQ(framing()->floorY, framing()->cap);
  EXPECT_TRUE(AllRowsInView());
  float y = camY();
  EXPECT_TRUE(DragFollowsTheFinger({540, 1000}, {540, 1500}, 20));
  EXPECT_TRUE(DragFollowsTheFinger({540, 1500}, {540, 1000}, 20));
  EXPECT_FLOAT_EQ(camY(), y);
  EXPECT_TRUE(EveryRowGlidesIntoView());
  EXPECT_FLOAT_EQ(camY(), y);
}

TEST_F(BoardViewTest, ATallBoardScrollsToEveryRowWithTheFinger) {
  std::vector<RowSpec> rows;
  for (int r = 0; r < 14; ++r) rows.push_back({"cat", 1});
  pack.levelContainers = {MakePuzzle("1,many", rows)};
  Open();
  EXPECT_LT(framing()->floorY, framing()->cap);
  EXPECT_FALSE(AllRowsInView());
  EXPECT_TRUE(EveryRowGlidesIntoView());
  // Down to the lowest row and back up to the top by dragging alone.
  EXPECT_TRUE(DragFollowsTheFinger({540, 1000}, {540, 1600}, 30));
  EXPECT_TRUE(DragFollowsTheFinger({540, 1000}, {540, 1600}, 30));
  EXPECT_TRUE(InBoardView(driver->TileScreenPoint(13, 0)));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(DragFollowsTheFinger({540, 1600}, {540, 1000}, 30));
  EXPECT_TRUE(InBoardView(driver->TileScreenPoint(0, 0)));
}

// Every board of 3 to 8 rows of 3 to 8 letters is seen whole, centred in the band between the
// power-ups and the strip, with tiles as large as the band allows (or at their largest), on the
// design's screen and on a tall phone.
TEST_F(BoardViewTest, BoardsOfThreeToEightRowsAndLettersFillTheBandCentred) {
  const std::string letters = "abcdefgh";
  for (auto [width, height] : {std::pair{1080, 1920}, {390, 844}}) {
    engine().SetScreenSize(width, height);
    const float stripBottom = engine::CanvasHeight() - layout::kStripBottomDepth;
    const float bandMid = (layout::kPowerUpTop + stripBottom) / 2, bandHeight = stripBottom - layout::kPowerUpTop;
    for (int rows = 3; rows <= 8; ++rows)
      for (int length = 3; length <= 8; ++length) {
        std::vector<RowSpec> specs;
        for (int r = 0; r < rows; ++r) specs.push_back({letters.substr(0, length), r % length});
        pack.levelContainers = {MakePuzzle("1,fit", specs)};
        if (driver) engine().LoadScene(1), driver->Frames(1);
        Open();
        driver->Wait(0.1);  // the first glide ends
        const float tile = engine::kCanvasHeight / (2 * Camera()->orthographicSize);
        auto [x0, x1, y0, y1] = BoardBox();
        const std::string board = std::to_string(height) + ": " + std::to_string(rows) + "x" + std::to_string(length);
        EXPECT_GE(x0, 0) << board;
        EXPECT_LE(x1, engine::kCanvasWidth) << board;
        EXPECT_GE(y0, layout::kPowerUpTop) << board;
        EXPECT_LE(y1, stripBottom) << board;
        EXPECT_NEAR((x0 + x1) / 2, engine::kCanvasWidth / 2, 1) << board;
        EXPECT_NEAR((y0 + y1) / 2, bandMid, 1) << board;
        const float filled = std::max((x1 - x0) / engine::kCanvasWidth, (y1 - y0) / bandHeight);
        EXPECT_TRUE(filled > 0.85f || tile > 149) << board << " fills " << filled << " with tiles of " << tile;
      }
  }
}

// A short board's tiles stop at their largest on a phone; a tablet's wider canvas lets them grow
// with it, within the keys' widening, the board still whole in the band.
TEST_F(BoardViewTest, OnATabletAShortBoardsTilesGrowWithTheWidth) {
  pack.levelContainers = {MakePuzzle("1,abc", {{"abc", 0}, {"abc", 1}, {"abc", 2}})};
  auto tileAt = [&](int width, int height) {
    engine().SetScreenSize(width, height);
    if (driver) engine().LoadScene(1), driver->Frames(1);
    Open();
    driver->Wait(0.1);
    const Box b = BoardBox();
    EXPECT_GE(b.y0, layout::kPowerUpTop) << width;
    EXPECT_LE(b.y1, engine::CanvasHeight() - layout::kStripBottomDepth) << width;
    return engine::kCanvasHeight / (2 * Camera()->orthographicSize);
  };
  const float phone = tileAt(1080, 1920), tablet = tileAt(820, 1180);
  EXPECT_NEAR(phone, 150, 1);
  EXPECT_NEAR(tablet, phone * 1334.24f / 1080, 1);
}

// A phone turned mid-puzzle changes the canvas's height: the board is framed again for the new
// band, never left under the power-ups or the strip.
TEST_F(BoardViewTest, TheBoardIsFramedAgainWhenTheScreenChangesShape) {
  std::vector<RowSpec> specs;
  for (int r = 0; r < 8; ++r) specs.push_back({"abc", r % 3});
  pack.levelContainers = {MakePuzzle("1,abcabcab", specs)};
  engine().SetScreenSize(390, 844);
  Open();
  for (auto [width, height] : {std::pair{1080, 1920}, {390, 844}, {360, 640}}) {
    engine().SetScreenSize(width, height);
    driver->Wait(0.7);
    const Box b = BoardBox();
    const std::string screen = std::to_string(width) + "x" + std::to_string(height);
    EXPECT_GE(b.y0, layout::kPowerUpTop) << screen;
    EXPECT_LE(b.y1, engine::CanvasHeight() - layout::kStripBottomDepth) << screen;
    EXPECT_GE(b.x0, 0) << screen;
    EXPECT_LE(b.x1, engine::kCanvasWidth) << screen;
  }
}

// Whatever pack is shipped: every row of every puzzle can be brought into view, and a drag in
// either direction never moves the board against the finger.
TEST_F(BoardViewTest, EveryShippedPuzzleShowsEveryRowAndDragsWithTheFinger) {
  pack = ShippedPack();
  for (size_t p = 0; p < pack.levelContainers.size(); ++p) {
    if (p > 0) engine().LoadScene(1), driver->Frames(1);
    Open(static_cast<int>(p));
    driver->Wait(0.1);  // the opening glide ends
    EXPECT_TRUE(DragFollowsTheFinger({540, 1000}, {540, 1500}, 10)) << "puzzle " << p + 1;
    EXPECT_TRUE(DragFollowsTheFinger({540, 1500}, {540, 1000}, 10)) << "puzzle " << p + 1;
    EXPECT_TRUE(EveryRowGlidesIntoView()) << "puzzle " << p + 1;
  }
}

}  // namespace
