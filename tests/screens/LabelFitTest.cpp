// Every screen, at the desktop's and the phones' and a tablet's sizes, upright and on their side:
// each label fits its box with the label margin to spare, and every control lies whole on the
// screen, large and apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DailyStore.h"
#include "core/GameManager.h"
#include "core/StoredPreferences.h"
#include "core/SceneId.h"
#include "engine/Calendar.h"
#include "engine/FrameBuilder.h"
#include "engine/TextMeasure.h"
#include "scenes/Layout.h"
#include "scenes/MenuScene.h"
#include "scenes/ScreenLooks.h"
#include "scenes/Scenes.h"
#include "screens/ScreenTest.h"
#include "screens/UiManager.h"

namespace {

struct ScreenSize {
  int width, height;
};

class LabelFitTest : public ScreenTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  ScreenSize size = GetParam();

  void Show(SceneId id) {
    engine().SetScreenSize(size.width, size.height);
    RegisterWordspineScenes(engine(), SceneOptions{});
    Load(SceneIndex(id));
    driver->Wait(1);
  }
  std::string Where(const std::string& screen) const {
    return screen + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
  }

  // Every bounded text run of the frame fits its box: on one line with the margin at both ends,
  // or, with spaces to break at, wrapped within the margins into the box's height.
  void ExpectLabelsFit(const std::string& screen) {
    SCOPED_TRACE(Where(screen));
    engine::FrameBuilder builder;
    const engine::DrawList& frame = builder.Build(engine(), {size.width, size.height});
    int runs = 0;
    for (const engine::DrawItem& item : frame.items) {
      if (item.kind != engine::DrawItem::Kind::Text || item.text.empty() || item.box.width <= 0) continue;
      ++runs;
      // A small box (a key, a badge) keeps a tenth of its width each side.
      const float room = item.box.width - 2 * std::min(looks::kLabelInset, item.box.width / 10);
      // The list holds the size rounded to whole pixels; the layout answers for the size it asked,
      // which is at most half a pixel less.
      const float asked = item.fontSize - 0.5f / frame.letterbox.scale();
      const float line = engine::TextMeasure::LineHeight(asked);
      const float width = engine::TextMeasure::Width(item.text, asked, item.bold);
      if (width <= room) {
        EXPECT_LE(line, item.box.height) << "\"" << item.text << "\" is taller than its box";
        continue;
      }
      float widest = 0;
      int lines = engine::TextMeasure::Lines(item.text, asked, item.bold, room, &widest);
      EXPECT_TRUE(lines > 1 && widest <= room && lines * line <= item.box.height)
          << "\"" << item.text << "\" (" << width << " wide at " << item.fontSize << ") overflows its "
          << item.box.width << " x " << item.box.height << " box";
    }
    EXPECT_GT(runs, 0);
  }
  // On its side a screen's content reads as on a phone: its text at 14 points and up, its
  // controls 44 points across and up, wherever they scroll to. The content lies between `bottom`
  // and `top` (canvas heights); the bars outside it are not grown yet.
  void ExpectLegibleWhenLandscape(const std::string& screen, float bottom, float top) {
    if (!engine::SideDock::Landscape()) return;
    SCOPED_TRACE(Where(screen));
    driver->Frames(1);
    engine::FrameBuilder builder;
    const engine::DrawList& frame = builder.Build(engine(), {size.width, size.height});
    const float points = frame.letterbox.scale();
    auto within = [&](float y) { return y >= bottom && y <= top; };
    for (const engine::DrawItem& item : frame.items)
      if (item.kind == engine::DrawItem::Kind::Text && !item.text.empty() && within(item.box.cy))
        EXPECT_GE(item.fontSize * points, 14) << "\"" << item.text << "\"";
    engine::EventSystem::ForEachInDrawOrder(*engine().scene(), [&](engine::GameObject& obj) {
      if (!obj.GetComponent<engine::PointerHandler>() || obj.GetComponent<engine::ScrollRect>()) return;
      engine::Rect r = obj.GetComponent<engine::RectTransform>()->worldRect();
      if (within(r.center().y)) EXPECT_GE(std::min(r.width, r.height) * points, 44) << obj.name;
    });
  }
  // A menu page, above the tab bar.
  void ExpectPageLegibleWhenLandscape(const std::string& screen) {
    ExpectLegibleWhenLandscape(screen, menu::kTabBarHeight, engine::CanvasHeight());
  }
  void ExpectScreenFits(const std::string& screen) {
    ExpectLabelsFit(screen);
    SCOPED_TRACE(Where(screen));
    ExpectRoomyControlsApart(*engine().scene());
  }
};

TEST_P(LabelFitTest, EveryScreenFits) {
  Show(SceneId::Launch);  // a fresh install: the tutorial's first step
  ExpectScreenFits("the tutorial");

  Relaunch();
  Show(SceneId::Game);
  ExpectScreenFits("a puzzle");
  engine().scene()->FindObjectOfType<UiManager>()->OnGameOver(1);
  driver->Wait(3);
  ExpectScreenFits("the cleared screen");
  ExpectLegibleWhenLandscape("the cleared screen", 0, engine::CanvasHeight() - layout::kHeaderHeight);

  // A level's last puzzle, and the first strip that shows a gift with its word of explanation.
  Relaunch();
  Show(SceneId::Game);
  engine().scene()->FindObjectOfType<GameManager>()->levelCompleted = true;
  engine().scene()->FindObjectOfType<UiManager>()->OnGameOver(1);
  driver->Wait(3);
  ExpectScreenFits("a level's last cleared screen");
  Relaunch();
  StoredPreferences::SetInt(pref::PuzzleIndex, 5);
  Show(SceneId::Game);
  ExpectScreenFits("the strip's gift explained");

  Relaunch();
  Show(SceneId::Menu);
  ExpectScreenFits("the map");
  driver->TapButton("Tab.Level");
  ExpectScreenFits("the level page");
  ExpectPageLegibleWhenLandscape("the level page");
  driver->TapButton("Tab.Stats");
  ExpectScreenFits("the statistics");
  ExpectPageLegibleWhenLandscape("the statistics");
  driver->TapButton("Tab.Settings");
  ExpectScreenFits("the settings");
  driver->TapButton("HowToPlayButton");
  for (int page = 1; page <= 4; ++page) {
    ExpectScreenFits("how to play, page " + std::to_string(page));
    driver->TapButton("HowNext");
  }
  driver->TapButton("AboutButton");
  ExpectScreenFits("about");
  driver->TapButton("AboutClose");
  driver->TapButton("ResetButton");
  ExpectScreenFits("the reset question");
  driver->TapButton("ResetKeep");

  // The widest date the daily page and its puzzle show.
  Relaunch();
  engine().platform().PinWallClock({engine::DayNumber({2027, 9, 29}) * 86400 + 43200, 0});
  Show(SceneId::Menu);
  driver->TapButton("Tab.Daily");
  ExpectScreenFits("the daily page");
  ExpectPageLegibleWhenLandscape("the daily page");
  driver->TapButton("DailyPlay");
  driver->Wait(1.5);
  ExpectScreenFits("a daily puzzle");
  engine().scene()->FindObjectOfType<UiManager>()->OnGameOver(1);
  driver->Wait(3);
  ExpectScreenFits("a daily's cleared screen");
  driver->TapButton("ShareButton");
  ExpectScreenFits("a daily shared");

  // That day solved: VIEW and SHARE side by side, and the page's own "Copied".
  Relaunch();
  engine().platform().PinWallClock({engine::DayNumber({2027, 9, 29}) * 86400 + 43200, 0});
  DailyData solved;
  DailyRecord& today = solved.At(engine::DayNumber({2027, 9, 29}));
  today.solved = true;
  today.progress.wordData.assign(7, WordData("row", {0, 1, 2}, 1));
  ASSERT_TRUE(engine().storage().WriteAllAtomic(DailyStore::path(), engine::DumpCompact(ToJson(solved))));
  Show(SceneId::Menu);
  driver->TapButton("Tab.Daily");
  ExpectScreenFits("the daily page, solved");
  ExpectPageLegibleWhenLandscape("the daily page, solved");
  driver->TapButton("DailyShare");
  ExpectScreenFits("the daily page, shared");

  Relaunch();
  Show(SceneId::Kit);
  ExpectScreenFits("the keyboard kit");
}

// The desktop window (the design's shape), the phones from 16:9 (the smallest screen, where the
// desktop window stops shrinking) to a tall 19.5:9, a tablet, and those phones and tablet on their side.
INSTANTIATE_TEST_SUITE_P(Sizes, LabelFitTest,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{450, 800},
                                           ScreenSize{engine::kSmallestScreenWidth, engine::kSmallestScreenHeight},
                                           ScreenSize{390, 844}, ScreenSize{412, 915}, ScreenSize{820, 1180},
                                           ScreenSize{844, 390}, ScreenSize{915, 412}, ScreenSize{1180, 820}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
