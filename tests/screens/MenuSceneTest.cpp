#include "scenes/MenuScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include <set>

#include "content/LevelData.h"
#include "core/DailyStore.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "core/SceneId.h"
#include "core/StoredPreferences.h"
#include "scenes/GameScreen.h"
#include "scenes/MenuLooks.h"
#include "scenes/ScreenLooks.h"
#include "scenes/UiBuilder.h"
#include "screens/ScreenTest.h"
#include "screens/SagaDisplay.h"
#include "screens/UiManager.h"
#include "screens/Window_Graph.h"

using namespace engine;

namespace {

LevelProggress Record(const std::string& name, std::vector<float> percents) {
  LevelProggress p;
  p.level = name;
  for (float f : percents) p.wordData.push_back(WordData("w", {0}, f));
  return p;
}

// The menu over a pack of `puzzles` puzzles named "n,wordn"; scene 2 holds just the in-game screen.
class MenuSceneTest : public ScreenTest {
 protected:
  LevelData pack;
  double started = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    Pack(100);
  }
  void Pack(int puzzles) {
    pack.levelContainers.clear();
    for (int i = 1; i <= puzzles; ++i)
      pack.levelContainers.emplace_back(std::to_string(i) + ",word" + std::to_string(i));
  }
  // A save file whose first `solved` puzzles are finished.
  void SaveSolved(int solved) {
    std::vector<LevelProggress> records(pack.levelContainers.size());
    for (int i = 0; i < solved; ++i) records[i] = Record(pack.levelContainers[i].name, {1, 1});
    Save(records);
  }
  void Save(const std::vector<LevelProggress>& records) {
    PlayerData data;
    data.levelProggress = records;
    ASSERT_TRUE(engine().storage().WriteAllAtomic(savePath(), DumpCompact(ToJson(data))));
  }
  void Open() {
    engine().RegisterScene(1, [this](Scene& s) { BuildMenuScene(s, pack); });
    engine().RegisterScene(2, [](Scene& s) {
      s.CreateObject("GameManager").AddComponent<GameManager>();
      BuildGameScreen(s, ui::MakeCanvas(s, "GameCanvas"));
    });
    engine().RegisterScene(3, [](Scene&) {});
    Load(1);
    started = now();
  }
  // Past the menu's and the map's half-second starts.
  void Settle() { RunUntil(started + 0.6); }
  void Tap(const std::string& name) { driver->TapButton(name); }

  std::string Button(int n) { return "PuzzleButton." + std::to_string(n); }
  // What the button's shown label says.
  std::string Label(int n) { return Shown(Button(n) + "/Name") ? Text(Button(n) + "/Name") : Text(Button(n) + "/Answer"); }
  const Sprite* Status(int n) { return Get<Image>(Button(n) + "/StatusDisc/Status").sprite; }
  bool Highlighted(int n) { return Get<Animator>(Button(n)).GetBool("Sellected"); }
  void ExpectPage(const std::string& heading, int firstPuzzle, bool finished) {
    EXPECT_EQ(Text("LevelHeading/Title"), heading);
    for (int n = 1; n <= 5; ++n) {
      int number = firstPuzzle + n - 1;
      EXPECT_EQ(Label(n), finished ? "word" + std::to_string(number) : "Puzzle " + std::to_string(number));
      EXPECT_EQ(Status(n), finished ? &looks::kCheck : &looks::kPlay) << n;
    }
  }
};

TEST_F(MenuSceneTest, OpensOnTheMapAndShowsTheReachedLevelAfterHalfASecond) {
  Open();
  EXPECT_TRUE(Shown("Page.Map"));
  EXPECT_FALSE(Shown("Page.Level"));
  RunUntil(started + 0.5 - 1.0 / 60);
  EXPECT_FALSE(Shown("Page.Level"));
  RunUntil(started + 0.5);
  // Shown by itself, its tab selected: nothing to tap.
  EXPECT_TRUE(Shown("Page.Level"));
  EXPECT_EQ(Get<Image>("Tab.Level").sprite, &looks::kTabSelected);
  EXPECT_FALSE(Shown("Page.Map"));
  ExpectPage("Level 1", 1, false);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(Fill(Button(n) + "/Bar/Fill"), 0.0f) << n;
    EXPECT_EQ(Highlighted(n), n == 1) << n;  // puzzle index 0 is the current one
  }
}

// A returning player who goes for a tab at once keeps it: the level page does not take over.
TEST_F(MenuSceneTest, ATabPressedInTheFirstHalfSecondStays) {
  for (const char* tab : {"Tab.Settings", "Tab.Map"}) {
    Open();
    RunUntil(started + 0.2);
    Tap(tab);
    RunUntil(started + 1);
    EXPECT_EQ(Get<Image>(tab).sprite, &looks::kTabSelected) << tab;
    EXPECT_FALSE(Shown("Page.Level")) << tab;
  }
  Tap("Tab.Level");
  ExpectPage("Level 1", 1, false);
}

TEST_F(MenuSceneTest, TheCurrentNodesPlayResumesTheCurrentPuzzleInOneTap) {
  SaveSolved(15);
  StoredPreferences::SetInt(pref::MapLevel, 3);  // seen before: no unlocking
  StoredPreferences::SetInt(pref::PuzzleIndex, 17);
  Open();
  Settle();
  Tap("Tab.Map");  // the level page came up by itself at 0.5 s
  // Only the current node has a Play, and it stands inside the view, clear of the other nodes.
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(Shown("Node." + std::to_string(n) + "/Play"), n == 4) << n;
  Rect view = Get<RectTransform>("SagaScroll").worldRect();
  Rect play = Get<RectTransform>("Node.4/Play").worldRect();
  EXPECT_TRUE(view.Contains({play.x, play.y}) && view.Contains({play.x + play.width, play.y + play.height}));
  // It grows and breathes, then rests large between breaths (an idle menu lets the machine sleep); the nodes
  // around it keep their size.
  float low = 10, high = 0;
  for (int k = 0; k < 20; ++k) {
    RunUntil(now() + 0.1);
    float scale = Object("Node.4/Disc").localScale.x;
    if (k >= 5) low = std::min(low, scale);  // grown in
    high = std::max(high, scale);
    EXPECT_FLOAT_EQ(Object("Node.3/Disc").localScale.x, 1);
  }
  EXPECT_GT(low, 1.2f);
  EXPECT_GT(high - low, 0.05f);
  RunUntil(started + 4);
  EXPECT_FLOAT_EQ(Object("Node.4/Disc").localScale.x, SagaDisplay::kSelectedScale);
  EXPECT_GT(engine().scene()->NextDeadline(now()), now() + 0.5);  // resting: nothing to wake for until the next breath
  Tap("Node.4/Play");
  driver->Frames(1);
  ASSERT_EQ(engine().scene()->index(), 2);
  EXPECT_EQ(Text("Title"), "PUZZLE 18");
}

TEST_F(MenuSceneTest, TheMapScrollsWithTheWheelOverItAndWithADrag) {
  Open();
  Settle();
  Tap("Tab.Map");
  auto& scroll = Get<ScrollRect>("SagaScroll");
  RunUntil(now() + 0.2);
  ASSERT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
  Rect view = Get<RectTransform>("SagaScroll").worldRect();
  Vector2 middle = view.center();
  engine().input().QueuePointerMove(middle);
  engine().input().QueueWheel(3);
  driver->Frames(1);
  float afterWheel = scroll.verticalNormalizedPosition();
  EXPECT_GT(afterWheel, 0);
  engine().input().QueueWheel(-1);
  driver->Frames(1);
  EXPECT_LT(scroll.verticalNormalizedPosition(), afterWheel);
  // The wheel stops a glide the buttons started: the player's hand wins.
  Tap("ScrollUpButton");
  RunUntil(now() + 0.1);
  engine().input().QueuePointerMove(middle);
  engine().input().QueueWheel(-1);
  driver->Frames(1);
  float stopped = scroll.verticalNormalizedPosition();
  RunUntil(now() + 0.6);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), stopped);
  // Over the tab bar the wheel does nothing.
  float before = scroll.verticalNormalizedPosition();
  engine().input().QueuePointerMove({540, 40});
  engine().input().QueueWheel(3);
  driver->Frames(1);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), before);
  // A finger pulling the map down brings the lower levels back; pushing it up shows those above.
  driver->Drag(middle, middle + Vector2{0, 500}, 0.3);
  EXPECT_LT(scroll.verticalNormalizedPosition(), before);
  float dragged = scroll.verticalNormalizedPosition();
  driver->Drag(middle + Vector2{0, 300}, middle - Vector2{0, 300}, 0.3);
  EXPECT_GT(scroll.verticalNormalizedPosition(), dragged);
}

TEST_F(MenuSceneTest, FiveSolvedPuzzlesOpenLevelTwo) {
  SaveSolved(5);
  StoredPreferences::SetInt(pref::PuzzleIndex, 7);
  Open();
  Settle();
  Tap("Tab.Level");
  ExpectPage("Level 2", 6, false);
  EXPECT_TRUE(Highlighted(3));
  EXPECT_FALSE(Highlighted(1));
  // Level 1's page, rebuilt on the same buttons, highlights nothing: puzzle 8 is not on it.
  Tap("Tab.Map");
  Tap("Node.1");
  ExpectPage("Level 1", 1, true);
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(Highlighted(n)) << n;
}

TEST_F(MenuSceneTest, ButtonsShowHowFarTheirPuzzleIsSolved) {
  Pack(4);  // the fifth button has no record at all
  Save({Record("1,aaa", {1, 0}), Record("2,apple,x", {1, 1}), Record("3,bbb", {}), Record("4", {1})});
  Open();
  Settle();
  Tap("Tab.Level");
  struct Case { int button; std::string label; bool finished; float fill; };
  for (auto& c : std::vector<Case>{{1, "Puzzle 1", false, 0.5f}, {2, "apple", true, 1},
                                   {3, "Puzzle 3", false, 0}, {4, "4", true, 1}, {5, "Puzzle 5", false, 0}}) {
    EXPECT_EQ(Label(c.button), c.label);
    EXPECT_EQ(Shown(Button(c.button) + "/Answer"), c.finished) << c.button;
    EXPECT_EQ(Shown(Button(c.button) + "/Name"), !c.finished) << c.button;
    EXPECT_EQ(Status(c.button), c.finished ? &looks::kCheck : &looks::kPlay) << c.button;
    EXPECT_FLOAT_EQ(Fill(Button(c.button) + "/Bar/Fill"), c.fill) << c.button;
  }
}

// The line under a button's name says what its rows hold now, though the bar lags a row behind.
TEST_F(MenuSceneTest, ButtonsSayHowManyRowsAreWhole) {
  Pack(4);
  auto rows = [](const std::string& name, std::vector<WordData> words) {
    LevelProggress p;
    p.level = name;
    p.wordData = std::move(words);
    return p;
  };
  Save({rows("1,cat", {{"cow", {0, 1, 2}, 0}, {"ant", {1}, 0}, {"tea", {0}, 0}}),
        rows("2,ab", {{"ape", {2}, 0}, {"bee", {}, 0}}), rows("3,ab", {{"ape", {}, 0}}), LevelProggress{}});
  Open();
  Settle();
  Tap("Tab.Level");
  const char* expected[] = {"1 of 3 rows solved", "Started", "Not started", "Not started", "Not started"};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Text(Button(n) + "/State"), expected[n - 1]) << n;
}

double Luminance(Color c) {
  auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The daily page's lines and the archive's day labels (PLAY's and SHARE's aside) read at 4.5:1
// on the card, or the menu's ground, under them: today waiting, and today solved.
TEST_F(MenuSceneTest, TheDailyPagesLabelsReadAgainstWhatLiesUnderThem) {
  for (bool solvedToday : {false, true}) {
    SCOPED_TRACE(solvedToday ? "solved" : "waiting");
    if (solvedToday) {
      DailyData data;
      DailyRecord& today = data.At(DailyStore::Today());
      today.solved = true;
      today.progress.wordData.assign(7, WordData("row", {0, 1, 2}, 1));
      ASSERT_TRUE(engine().storage().WriteAllAtomic(DailyStore::path(), engine::DumpCompact(ToJson(data))));
    }
    Open();
    Settle();
    Tap("Tab.Daily");
    int labels = 0;
    for (engine::Text* text : Object("Page.Daily").GetComponentsInChildren<engine::Text>(true)) {
      // PLAY and SHARE wear the game's primary button, large and bold, as everywhere.
      const auto* button = text->gameObject().parent()->GetComponent<Image>();
      if (button && button->sprite == &looks::kPrimaryButton) continue;
      Color under = looks::kMenuBackground.color;
      for (GameObject* o = text->gameObject().parent(); o; o = o->parent())
        if (auto* image = o->GetComponent<Image>(); image && image->sprite && image->sprite->shape != Shape::Rect) {
          under = image->sprite->color;
          break;
        }
      EXPECT_GE(Contrast(text->color, under), 4.5) << text->gameObject().name << " \"" << text->text << "\"";
      ++labels;
    }
    EXPECT_GT(labels, 10);
  }
}

// The map is a place: each group of five levels stands on its own ground with its own motif and
// name, the road ahead and the locked nodes stand out from every ground, and the map runs from
// the header's foot, fading under it, so that no node hides behind the header.
TEST_F(MenuSceneTest, EachGroupOfLevelsHasItsBackdropAndTheRoadAheadStandsOut) {
  Open();
  Settle();
  Tap("Tab.Map");
  std::set<const Sprite*> grounds, motifs;
  for (int n = 1; n <= 20; ++n) {
    const int group = (n - 1) / 5;
    const std::string band = "Backdrop." + std::to_string(group);
    const Rect rect = Get<RectTransform>(band).worldRect();
    const Vector2 centre = Get<RectTransform>("Node." + std::to_string(n)).worldRect().center();
    EXPECT_TRUE(centre.y > rect.y && centre.y < rect.y + rect.height) << "node " << n << " outside " << band;
    grounds.insert(Get<Image>(band).sprite);
    int shown = 0;
    for (auto* image : Object(band).GetComponentsInChildren<Image>(true))
      if (image->gameObject().name == "Motif") {
        motifs.insert(image->sprite);
        ++shown;
      }
    EXPECT_GE(shown, 4) << band;
    EXPECT_EQ(Text(band + "/Name"), "LEVELS " + std::to_string(group * 5 + 1) + "-" + std::to_string(group * 5 + 5));
  }
  EXPECT_EQ(grounds.size(), 4u);
  EXPECT_EQ(motifs.size(), 4u);
  for (const Sprite* ground : grounds) {
    EXPECT_GE(Contrast(looks::kLine.color, ground->color), 3) << ground->name;
    EXPECT_GE(Contrast(looks::kNodeLocked.outline, ground->color), 3) << ground->name;
  }
  const Rect view = Get<RectTransform>("SagaScroll").worldRect();
  const Rect header = Get<RectTransform>("MapHeading").worldRect();
  EXPECT_FLOAT_EQ(view.y + view.height, header.y);
  EXPECT_GT(Get<RectTransform>("MapFade.Top.3").worldRect().height, 0);
}

TEST_F(MenuSceneTest, TheMapShowsTheReachedLevelAndItsNodesOpenTheirLevels) {
  SaveSolved(15);
  StoredPreferences::SetInt(pref::MapLevel, 3);  // seen before: no unlocking
  Open();
  Settle();
  Tap("Tab.Map");
  auto& graph = Get<Window_Graph>("SagaScroll");
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(Get<Image>("Node." + std::to_string(n) + "/Disc").sprite, &looks::kNodeUnlocked) << n;
  EXPECT_EQ(Get<Image>("Node.4/Disc").sprite, &looks::kNodeSelected);
  EXPECT_TRUE(Shown("Node.4/Play"));
  EXPECT_EQ(Get<Image>("Node.5/Disc").sprite, &looks::kNodeLocked);
  // Passed nodes wear the done badge, locked ones the lock; the current one neither.
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(Shown("Node." + std::to_string(n) + "/Done"), n <= 3) << n;
    EXPECT_EQ(Shown("Node." + std::to_string(n) + "/Lock"), n >= 5) << n;
  }
  for (int k = 0; k < 4; ++k) EXPECT_EQ(graph.lines[k]->GetChild(0)->activeSelf(), k < 2) << k;
  EXPECT_FLOAT_EQ(Get<ScrollRect>("SagaScroll").verticalNormalizedPosition(), 0.15f);

  Tap("Node.5");  // above the reached level: not open yet, and it says so
  EXPECT_TRUE(Shown("Page.Map"));
  EXPECT_TRUE(Shown("LockedNotice"));
  RunUntil(now() + 1.05);
  EXPECT_FALSE(Shown("LockedNotice"));
  Tap("Node.4");
  EXPECT_TRUE(Shown("Page.Level"));
  EXPECT_EQ(Get<Image>("Tab.Level").sprite, &looks::kTabSelected);
  EXPECT_EQ(Get<Image>("Tab.Map").sprite, &looks::kTab);
  ExpectPage("Level 4", 16, false);

  Tap("Tab.Map");
  Tap("Node.2");
  ExpectPage("Level 2", 6, true);
}

TEST_F(MenuSceneTest, APuzzleButtonStartsTheGameOnItsPuzzle) {
  SaveSolved(5);
  Open();
  Settle();
  Tap("Tab.Level");
  Tap("PuzzleButton.3");
  EXPECT_EQ(StoredPreferences::GetInt(pref::PuzzleIndex), 7);
  driver->Frames(1);
  ASSERT_EQ(engine().scene()->index(), 2);
  EXPECT_EQ(Text("Title"), "PUZZLE 8");
}

TEST_F(MenuSceneTest, SettingsSwitchesMirrorAndFlipTheStoredSwitches) {
  StoredPreferences::SetInt(pref::Sound, 0);
  Open();
  Tap("Tab.Settings");
  EXPECT_TRUE(Shown("Page.Settings"));
  EXPECT_FALSE(Get<Toggle>("SoundSwitch").isOn());
  EXPECT_TRUE(Get<Toggle>("HapticSwitch").isOn());
  Tap("SoundSwitch");
  EXPECT_EQ(StoredPreferences::GetInt(pref::Sound), 1);
  EXPECT_TRUE(Get<Toggle>("SoundSwitch").isOn());
  Tap("HapticSwitch");
  EXPECT_EQ(StoredPreferences::GetInt(pref::Haptic), 0);
  EXPECT_FALSE(Get<Toggle>("HapticSwitch").isOn());

  // The keyboard-kit demo is a developer's page, not a player's setting.
  EXPECT_EQ(engine().scene()->Find("KitButton"), nullptr);
}

TEST_F(MenuSceneTest, EveryPageKeepsItsControlsLargeAndApart) {
  Open();
  Settle();
  ExpectRoomyControlsApart(*engine().scene());
  Tap("Tab.Level");
  ExpectRoomyControlsApart(*engine().scene());
  Tap("Tab.Stats");
  ExpectRoomyControlsApart(*engine().scene());
  Tap("Tab.Settings");
  ExpectRoomyControlsApart(*engine().scene());
}

}  // namespace

namespace {

void PressEscape(HeadlessDriver& driver) {
  engine::Engine::Get().input().QueueKey(engine::KeyPress{engine::Key::Escape, 0});
  driver.Frames(1);
}

TEST_F(MenuSceneTest, EscapeAsksBeforeQuittingAndEscapeOrStayTakesTheQuestionBack) {
  Open();
  Settle();
  EXPECT_FALSE(Shown("QuitPanel"));
  PressEscape(*driver);
  EXPECT_TRUE(Shown("QuitPanel"));
  EXPECT_FALSE(engine().quitting());
  PressEscape(*driver);
  EXPECT_FALSE(Shown("QuitPanel"));
  PressEscape(*driver);
  Tap("StayButton");
  EXPECT_FALSE(Shown("QuitPanel"));
  PressEscape(*driver);
  Tap("QuitButton");
  EXPECT_TRUE(engine().quitting());
}

}  // namespace
