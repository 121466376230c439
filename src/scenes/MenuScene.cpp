#include "scenes/MenuScene.h"

#include <string>
#include <vector>

#include "content/LevelData.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "core/SceneId.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "feedback/AuidoManager.h"
#include "feedback/ClipSynth.h"
#include "feedback/HapticManager.h"
#include "scenes/ScreenLooks.h"
#include "scenes/UiBuilder.h"
#include "screens/MenuDisplay.h"
#include "screens/PuzzleButton.h"
#include "screens/PuzzleSelector.h"
#include "screens/SagaDisplay.h"
#include "screens/TabButton.h"
#include "screens/TabGroup.h"
#include "screens/Window_Graph.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

constexpr float kHeadingHeight = 120, kHeadingTop = 80;
constexpr float kScrollButtonSize = 120;
constexpr float kNodeCheckSize = 48;
constexpr float kNoticeWidth = 800, kNoticeHeight = 140;
constexpr const char* kLockedText = "Locked: finish the levels before it";
constexpr int kPuzzlesPerPage = 5;
constexpr float kPuzzleButtonWidth = 900, kPuzzleButtonHeight = 220, kPuzzleButtonPitch = 260;
constexpr float kStatusSize = 120, kPuzzleTextWidth = 560, kPuzzleBarHeight = 28;
constexpr float kSwitchWidth = 180, kSwitchHeight = 100, kSettingsRowPitch = 180;

engine::Image& Picture(RectTransform& rt, const engine::Sprite& sprite) {
  auto& image = ui::AddImage(rt, &sprite);
  image.raycastTarget = false;
  return image;
}

void Heading(GameObject& page, const std::string& name, const std::string& text) {
  auto& rt = ui::Node(page, name, {0.5f, 1}, {0, -kHeadingTop}, {900, kHeadingHeight});
  ui::AddText(rt, text, looks::kHeadingFont, looks::kPaper).bold = true;
}

GameObject& Page(GameObject& canvas, const std::string& name) {
  return ui::Fill(canvas, name, 0, menu::kTabBarHeight, 0, 0).gameObject();
}

// A node of the map, named "Node.n" in creation order. A press opens its level on the level page,
// or, on a locked node, shows `notice` for a moment.
engine::Template<SagaDisplay> NodeTemplate(GameObject* notice) {
  return [notice](engine::Scene&, GameObject* parent) -> SagaDisplay& {
    GameObject& container = *parent;
    size_t number = container.GetComponentsInChildren<SagaDisplay>(true).size() + 1;
    auto& rt = ui::Node(container, "Node." + std::to_string(number), {0, 0}, {0, 0}, {menu::kCircleSize, menu::kCircleSize});
    GameObject& node = rt.gameObject();
    auto& back = ui::AddImage(rt, &looks::kNodeLocked);
    auto& button = node.AddComponent<engine::Button>();
    auto& text = ui::Label(node, "Number", "", looks::kBodyFont, looks::kPaper);
    text.bold = true;
    auto& check = ui::Node(node, "Check", {1, 1}, {0, 0}, {kNodeCheckSize, kNodeCheckSize});
    Picture(check, looks::kNodeCheck);
    check.gameObject().SetActive(false);
    auto* saga = &node.AddComponent<SagaDisplay>([&](SagaDisplay& s) {
      s.back = &back;
      s.selected = &looks::kNodeSelected;
      s.unlocked = &looks::kNodeUnlocked;
      s.locked = &looks::kNodeLocked;
      s.selectedCheck = &check.gameObject();
      s.textDisplay = &text;
      s._button = &button;
    });
    saga->lockedNotice = notice;
    button.onClick.Add([saga] { saga->OnClick(); });
    return *saga;
  };
}

RectTransform& LineTemplate(engine::Scene&, GameObject* parent) {
  GameObject& container = *parent;
  auto& rt = ui::Node(container, "Line", {0, 0}, {0, 0}, {0, menu::kLineSize});
  Picture(rt, looks::kLine);
  auto& passed = ui::Fill(rt.gameObject(), "Passed");
  Picture(passed, looks::kLinePassed);
  passed.gameObject().SetActive(false);
  return rt;
}

void BuildMapPage(GameObject& page) {
  Heading(page, "MapHeading", "LEVELS");
  auto& view = ui::Fill(page, "SagaScroll", 0, 20, 0, kHeadingTop * 2);
  ui::AddImage(view, &looks::kMapBackground);
  auto& content = ui::Node(view.gameObject(), "SagaContent", {0, 0}, {0, 0}, {0, 0});
  content.anchorMin = {0, 0};
  content.anchorMax = {1, 0};
  content.pivot = {0.5f, 0};
  content.sizeDelta = {0, menu::kYsize * Window_Graph::kNodeCount + menu::kMapRandom.y + menu::kCircleSize};
  // Over the map, letting taps through.
  auto& notice = ui::Node(page, "LockedNotice", {0.5f, 0.5f}, {0, 0}, {kNoticeWidth, kNoticeHeight});
  Picture(notice, looks::kToast);
  ui::Label(notice.gameObject(), "Text", kLockedText, looks::kButtonFont, looks::kPaper);
  notice.gameObject().SetActive(false);
  auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) { s.content = &content; });
  auto& graph = view.gameObject().AddComponent<Window_Graph>([&](Window_Graph& g) {
    g.rec = &scroll;
    g.circleSize = menu::kCircleSize;
    g.lineSize = menu::kLineSize;
    g.Ysize = menu::kYsize;
    g.circleSprite = NodeTemplate(&notice.gameObject());
    g.line = LineTemplate;
    g.graphContainer = &content;
    g.random = menu::kMapRandom;
    g.seed = menu::kMapSeed;
  });
  auto scrollButton = [&](const std::string& name, const std::string& text, float y) -> engine::Button& {
    auto& rt = ui::Node(page, name, {1, 0}, {-kScrollButtonSize * 0.75f, y}, {kScrollButtonSize, kScrollButtonSize});
    auto& button = ui::MakeButton(rt, &looks::kSecondaryButton);
    ui::Label(rt.gameObject(), "Label", text, looks::kSmallFont, looks::kPaper).bold = true;
    return button;
  };
  Window_Graph* g = &graph;
  scrollButton("ScrollUpButton", "UP", 1500).onClick.Add([g] { g->ScrollUp(); });
  scrollButton("ScrollDownButton", "DOWN", 120).onClick.Add([g] { g->ScrollDown(); });
  notice.gameObject().SetSiblingIndex(static_cast<int>(page.children().size()) - 1);
}

PuzzleButton& BuildPuzzleButton(GameObject& selector, int number) {
  auto& rt = ui::Node(selector, "PuzzleButton." + std::to_string(number), {0.5f, 1},
                      {0, -kHeadingTop * 2 - kPuzzleButtonHeight / 2 - (number - 1) * kPuzzleButtonPitch},
                      {kPuzzleButtonWidth, kPuzzleButtonHeight});
  GameObject& root = rt.gameObject();
  auto& button = ui::MakeButton(rt, &looks::kPuzzleCard);
  auto& animator = root.AddComponent<engine::Animator>();
  auto& status = Picture(ui::Node(root, "Status", {0, 0.5f}, {100, 0}, {kStatusSize, kStatusSize}), looks::kPlay);
  float textX = 200 + kPuzzleTextWidth / 2;
  auto& name = ui::AddText(ui::Node(root, "Name", {0, 0.5f}, {textX, 30}, {kPuzzleTextWidth, 90}), "",
                           looks::kBodyFont, looks::kPaper);
  auto& answer = ui::AddText(ui::Node(root, "Answer", {0, 0.5f}, {textX, 30}, {kPuzzleTextWidth, 90}), "",
                             looks::kBodyFont, looks::kGold);
  name.bold = answer.bold = true;
  answer.upperCase = true;
  answer.gameObject().SetActive(false);
  auto& track = ui::Node(root, "Bar", {0, 0.5f}, {textX, -55}, {kPuzzleTextWidth, kPuzzleBarHeight});
  Picture(track, looks::kBarTrack);
  auto& fill = Picture(ui::Fill(track.gameObject(), "Fill"), looks::kProgressFill);
  fill.fillAmount = 0;
  auto* puzzle = &root.AddComponent<PuzzleButton>([&](PuzzleButton& p) {
    p._display = &name;
    p._correctDisplay = &answer;
    p._bar = &fill;
    p._Check = &status;
    p._CheckSprite = &looks::kCheck;
    p._playSprite = &looks::kPlay;
    p._Animg = &animator;
  });
  button.onClick.Add([puzzle] { puzzle->OnClick(); });
  return *puzzle;
}

PuzzleSelector& BuildLevelPage(GameObject& page) {
  GameObject& selector = ui::Fill(page, "LevelSelector").gameObject();
  auto& headingRt = ui::Node(selector, "LevelHeading", {0.5f, 1}, {0, -kHeadingTop}, {900, kHeadingHeight});
  auto& heading = ui::AddText(headingRt, "", looks::kHeadingFont, looks::kPaper);
  heading.bold = true;
  std::vector<PuzzleButton*> buttons;
  for (int n = 1; n <= kPuzzlesPerPage; ++n) buttons.push_back(&BuildPuzzleButton(selector, n));
  return selector.AddComponent<PuzzleSelector>([&](PuzzleSelector& s) {
    s.buttons = buttons;
    s._levelDisplay = &heading;
  });
}

engine::Toggle& SettingsSwitch(GameObject& page, const std::string& name, const std::string& label, int row) {
  float y = -kHeadingTop * 2 - kHeadingHeight - row * kSettingsRowPitch;
  ui::AddText(ui::Node(page, name + "Label", {0.5f, 1}, {-200, y}, {500, kSwitchHeight}), label, looks::kBodyFont,
              looks::kPaper, engine::TextAlign::Left);
  auto& rt = ui::Node(page, name, {0.5f, 1}, {250, y}, {kSwitchWidth, kSwitchHeight});
  ui::AddImage(rt, &looks::kSwitch);
  return rt.gameObject().AddComponent<engine::Toggle>();
}

}  // namespace

void BuildMenuScene(engine::Scene& scene, const LevelData& pack) {
  scene.CreateObject("SavingManager").AddComponent<SavingManager>([&](SavingManager& m) {
    m.saveData = true;
    m._default.levelProggress.assign(pack.levelContainers.size(), LevelProggress{});
  });
  scene.CreateObject("GameManager").AddComponent<GameManager>();

  GameObject& canvas = ui::MakeCanvas(scene, "MenuCanvas");
  Picture(ui::Fill(canvas, "Background"), looks::kMenuBackground);
  GameObject& mapPage = Page(canvas, "Page.Map");
  GameObject& levelPage = Page(canvas, "Page.Level");
  GameObject& settingsPage = Page(canvas, "Page.Settings");

  // The tab bar; a tab's place among its siblings is the index of its page.
  auto& barRt = ui::Node(canvas, "TabBar", {0, 0}, {engine::kCanvasWidth / 2, menu::kTabBarHeight / 2},
                         {engine::kCanvasWidth, menu::kTabBarHeight});
  ui::AddImage(barRt, &looks::kTabBar);
  std::vector<TabButton*> tabButtons;
  float tabWidth = engine::kCanvasWidth / 3;
  TabGroup* tabs = &barRt.gameObject().AddComponent<TabGroup>();
  const std::pair<const char*, const char*> kTabs[] = {{"Tab.Map", "MAP"}, {"Tab.Level", "LEVEL"}, {"Tab.Settings", "SETTINGS"}};
  for (int k = 0; k < 3; ++k) {
    auto& rt = ui::Node(barRt.gameObject(), kTabs[k].first, {0, 0.5f}, {tabWidth * (k + 0.5f), 0},
                        {tabWidth, menu::kTabBarHeight});
    auto& background = ui::AddImage(rt, &looks::kTab);
    ui::Label(rt.gameObject(), "Label", kTabs[k].second, looks::kButtonFont, looks::kPaper).bold = true;
    auto& tab = rt.gameObject().AddComponent<TabButton>([&](TabButton& t) {
      t.group = tabs;
      t.Background = &background;
    });
    engine::Image* look = &background;
    tab.OnSelect.Add([look] { look->sprite = &looks::kTabSelected; });
    tab.OnDeselect.Add([look] { look->sprite = &looks::kTab; });
    tabButtons.push_back(&tab);
  }
  tabs->tabButtons = tabButtons;
  tabs->tabs = {&mapPage, &levelPage, &settingsPage};

  BuildMapPage(mapPage);
  PuzzleSelector& selector = BuildLevelPage(levelPage);

  Heading(settingsPage, "SettingsHeading", "SETTINGS");
  engine::Toggle& soundSwitch = SettingsSwitch(settingsPage, "SoundSwitch", "Sound", 0);
  engine::Toggle& hapticSwitch = SettingsSwitch(settingsPage, "HapticSwitch", "Haptics", 1);

  levelPage.SetActive(false);
  settingsPage.SetActive(false);

  scene.CreateObject("MenuDisplay").AddComponent<MenuDisplay>([&](MenuDisplay& m) {
    m._levelSelector = &selector;
    m._tabs = tabs;
    m._levelTab = tabButtons[1];
  });
  auto* audio = &scene.CreateObject("AuidoManager").AddComponent<AuidoManager>([&](AuidoManager& a) {
    a.pop = ClipSynth::Clip("pop");
    a.key = ClipSynth::Clip("key");
    a.onCorrect = ClipSynth::Clip("correct");
    a.onWrong = ClipSynth::Clip("wrong");
    a.toggles = {&soundSwitch};
  });
  auto* haptic = &scene.CreateObject("HapticManager").AddComponent<HapticManager>(
      [&](HapticManager& h) { h.toggles = {&hapticSwitch}; });
  soundSwitch.onValueChanged.Add([audio](bool) { audio->ToggleHaptic(); });
  hapticSwitch.onValueChanged.Add([haptic](bool) { haptic->ToggleHaptic(); });
}
