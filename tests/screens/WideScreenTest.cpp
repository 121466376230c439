// A tablet's screen, wider than a phone's: the canvas takes its width, with no
// bars beside it; the header, the keyboard and the tab bar run across it, the
// keys are wider, and what is laid out for a phone's width stays in the middle.
// On its side, the board stands beside the controls.
#include <gtest/gtest.h>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "board/WordScript.h"
#include "core/PowerUps.h"
#include "core/SceneId.h"
#include "engine/Camera.h"
#include "engine/FrameBuilder.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"
#include "screens/ScreenTest.h"

namespace {

class WideScreenTest : public ScreenTest {
protected:
  void Show(SceneId id, int width, int height) {
    engine().SetScreenSize(width, height);
    RegisterWordspineScenes(engine(), SceneOptions{});
    Load(SceneIndex(id));
    driver->Wait(1);
  }
  engine::Rect RectOf(const std::string &path) {
    return Get<engine::RectTransform>(path).worldRect();
  }
};

TEST_F(WideScreenTest, ATabletsPuzzleUsesTheWholeWidth) {
  engine().prefs().SetInt("FirstTime", 1);
  Show(SceneId::Game, 820, 1180);
  const float width = engine::CanvasWidth();
  EXPECT_NEAR(width, 1334.2f, 0.1f);
  engine::FrameBuilder builder;
  const engine::PixelRect canvas =
      builder.Build(engine(), {820, 1180}).letterbox.canvasRect();
  EXPECT_FLOAT_EQ(canvas.x, 0);
  EXPECT_FLOAT_EQ(canvas.w, 820);
  EXPECT_FLOAT_EQ(RectOf("TopBar").width, width);
  EXPECT_FLOAT_EQ(RectOf("Keyboard").width, width);
  EXPECT_NEAR(RectOf("Key.q").width, 96 * width / 1080,
              0.1f); // a quarter wider at most
  // The power-ups and the clue stay about the middle.
  const engine::Rect first = RectOf(std::string("PowerUp.") + PowerUps().front().key),
                     last = RectOf(std::string("PowerUp.") + PowerUps().back().key);
  EXPECT_NEAR((first.x + last.x + last.width) / 2, width / 2, 1);
  EXPECT_NEAR(RectOf("ClueStrip").center().x, width / 2, 1);
}

TEST_F(WideScreenTest, APhonesPuzzleKeepsItsKeys) {
  engine().prefs().SetInt("FirstTime", 1);
  Show(SceneId::Game, 390, 844);
  EXPECT_FLOAT_EQ(engine::CanvasWidth(), 1080);
  EXPECT_FLOAT_EQ(RectOf("Key.q").width, 96);
  EXPECT_FLOAT_EQ(RectOf("Keyboard").width, 1080);
}

// Every tile's square on the canvas, through the board's camera.
std::vector<engine::Rect> TileSquares() {
  std::vector<engine::Rect> out;
  const engine::Camera *camera = engine::Camera::main();
  for (auto *row : WordManager::Instance()->_words)
    for (auto *tile : row->wordTiles) {
      const engine::Vector3 c = tile->gameObject().position();
      const float h = tuning::kTileSize / 2;
      const engine::Vector2 low =
          camera->WorldToScreenPoint({c.x - h, c.y - h, c.z});
      const engine::Vector2 high =
          camera->WorldToScreenPoint({c.x + h, c.y + h, c.z});
      out.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    }
  return out;
}

TEST_F(WideScreenTest, SidewaysTheBoardStandsBesideTheControls) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{844, 390}, Case{915, 412}, Case{1180, 820}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Relaunch();
    engine().prefs().SetInt("FirstTime", 1);
    Show(SceneId::Game, c.width, c.height);
    const float pixels = c.height / engine::CanvasHeight();
    const engine::Rect controls = RectOf("Controls"), keys = RectOf("Keyboard"),
                       strip = RectOf("PuzzleStrip");
    // The controls at the right, from the foot to under the header, the keys no
    // smaller than a thumb.
    EXPECT_NEAR(controls.x + controls.width, engine::CanvasWidth(), 0.5f);
    EXPECT_NEAR(keys.y, 0, 0.5f);
    EXPECT_LE(RectOf("PowerUp.UnlockLetter").y +
                  RectOf("PowerUp.UnlockLetter").height,
              RectOf("TopBar").y);
    EXPECT_GE(RectOf("Key.q").height * pixels, 44);
    EXPECT_GE(RectOf("Key.q").width * pixels, 28);
    // The strip and every tile on the left, the tiles whole on the canvas and
    // below the strip.
    EXPECT_LE(strip.x + strip.width, controls.x);
    const auto tiles = TileSquares();
    ASSERT_FALSE(tiles.empty());
    for (const engine::Rect &t : tiles) {
      EXPECT_GE(t.x, 0);
      EXPECT_GE(t.y, 0);
      EXPECT_LE(t.x + t.width, controls.x);
      EXPECT_LE(t.y + t.height, strip.y);
    }
    // Turned upright again, it is a phone's puzzle.
    engine().SetScreenSize(c.height, c.width);
    driver->Wait(1);
    EXPECT_FLOAT_EQ(RectOf("Keyboard").width, engine::CanvasWidth());
    EXPECT_LE(RectOf("Controls").y, 0.5f);
    for (const engine::Rect &t : TileSquares())
      EXPECT_GE(t.y, RectOf("PowerUp.UnlockLetter").y);
  }
}

TEST_F(WideScreenTest, TilesGrowWithTheBoardsWidthWhereItsHeightAllows) {
  // The tutorial's three rows, short enough that the tiles' size is capped on the design's screen;
  // a tablet on its side has the width and the height for larger ones.
  Show(SceneId::Launch, 1080, 1920);
  const float design = TileSquares().front().width;
  Relaunch();
  Show(SceneId::Launch, 1180, 820);
  EXPECT_GT(TileSquares().front().width, design * 1.15f);
}

TEST_F(WideScreenTest, ATabletsMenuSpreadsItsTabsAcross) {
  engine().prefs().SetInt("FirstTime", 1);
  Show(SceneId::Menu, 820, 1180);
  const float width = engine::CanvasWidth();
  EXPECT_FLOAT_EQ(RectOf("TabBar").width, width);
  EXPECT_NEAR(RectOf("Tab.Settings").x + RectOf("Tab.Settings").width, width,
              0.01f);
  EXPECT_NEAR(RectOf("Tab.Map").width, width / 5, 0.01f);
}

// Today's mark on the daily tab sits by the tab's icon, as on a phone, however wide the tab.
TEST_F(WideScreenTest, TheDailyTabsMarkStaysByItsIcon) {
  engine().prefs().SetInt("FirstTime", 1);
  std::vector<float> offsets;
  for (auto [width, height] : {std::pair{390, 844}, std::pair{820, 1180}, std::pair{844, 390}}) {
    Relaunch();
    engine().prefs().SetInt("FirstTime", 1);
    Show(SceneId::Menu, width, height);
    ASSERT_TRUE(Get<engine::RectTransform>("Tab.Daily/Todo").gameObject().activeSelf());
    offsets.push_back(RectOf("Tab.Daily/Todo").center().x - RectOf("Tab.Daily/Icon").center().x);
  }
  EXPECT_NEAR(offsets[1], offsets[0], 0.5f);
  EXPECT_NEAR(offsets[2], offsets[0], 0.5f);
}

} // namespace
