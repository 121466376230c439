// A tablet's screen, wider than a phone's: the canvas takes its width, with no bars beside it; the
// header, the keyboard and the tab bar run across it, the keys are wider, and what is laid out for
// a phone's width stays in the middle.
#include <gtest/gtest.h>

#include "core/SceneId.h"
#include "engine/FrameBuilder.h"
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
  engine::Rect RectOf(const std::string& path) { return Get<engine::RectTransform>(path).worldRect(); }
};

TEST_F(WideScreenTest, ATabletsPuzzleUsesTheWholeWidth) {
  engine().prefs().SetInt("FirstTime", 1);
  Show(SceneId::Game, 820, 1180);
  const float width = engine::CanvasWidth();
  EXPECT_NEAR(width, 1334.2f, 0.1f);
  engine::FrameBuilder builder;
  const engine::PixelRect canvas = builder.Build(engine(), {820, 1180}).letterbox.canvasRect();
  EXPECT_FLOAT_EQ(canvas.x, 0);
  EXPECT_FLOAT_EQ(canvas.w, 820);
  EXPECT_FLOAT_EQ(RectOf("TopBar").width, width);
  EXPECT_FLOAT_EQ(RectOf("Keyboard").width, width);
  EXPECT_NEAR(RectOf("Key.q").width, 96 * width / 1080, 0.1f);  // a quarter wider at most
  // The power-ups and the clue stay about the middle.
  const engine::Rect first = RectOf("PowerUp.UnlockLetter"), last = RectOf("PowerUp.UnlockWord");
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

TEST_F(WideScreenTest, ATabletsMenuSpreadsItsTabsAcross) {
  engine().prefs().SetInt("FirstTime", 1);
  Show(SceneId::Menu, 820, 1180);
  const float width = engine::CanvasWidth();
  EXPECT_FLOAT_EQ(RectOf("TabBar").width, width);
  EXPECT_NEAR(RectOf("Tab.Settings").x + RectOf("Tab.Settings").width, width, 0.01f);
  EXPECT_NEAR(RectOf("Tab.Map").width, width / 5, 0.01f);
}

}  // namespace
