#include "scenes/MenuScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "core/SceneId.h"
#include "core/Statistics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderers.h"
#include "engine/TextMeasure.h"
#include "engine/Ui.h"
#include "feedback/AuidoManager.h"
#include "feedback/HapticManager.h"
#include "scenes/DailyPage.h"
#include "scenes/Layout.h"
#include "scenes/MenuLooks.h"
#include "scenes/ScreenLooks.h"
#include "scenes/SettingsPage.h"
#include "scenes/StatsPage.h"
#include "scenes/UiBuilder.h"
#include "screens/BackKey.h"
#include "screens/DailyDisplay.h"
#include "screens/MenuDisplay.h"
#include "screens/PuzzleButton.h"
#include "screens/PuzzleSelector.h"
#include "screens/SagaDisplay.h"
#include "screens/StatsDisplay.h"
#include "screens/TabButton.h"
#include "screens/TabGroup.h"
#include "screens/Window_Graph.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Where a page's content starts below its top: the header and a gap.
constexpr float kPageTop = layout::kHeaderHeight + looks::kSpaceM;
constexpr float kScrollButtonSize = 120, kScrollIconSize = 80;
constexpr float kBadgeSize = 56, kBadgeIconSize = 40;
constexpr float kPlayWidth = 300, kPlayHeight = 120, kPlayGap = 130, kPlayIconSize = 56;
constexpr float kPathLift = 380;
constexpr float kGroupNameWidth = 400, kGroupNameHeight = 60, kFadeStrip = 24;
constexpr float kNoticeWidth = 800, kNoticeHeight = 140;
constexpr const char* kLockedText = "Locked: finish the levels before it";
constexpr int kPuzzlesPerPage = 5;
constexpr float kQuitBoxWidth = 900, kQuitBoxHeight = 380, kQuitLineHeight = 120, kQuitButtonWidth = 360,
                kQuitButtonHeight = 140;
constexpr float kPuzzleButtonWidth = 900, kPuzzleButtonHeight = 220, kPuzzleButtonPitch = 260;
constexpr float kStatusSize = 130, kStatusIconSize = 80, kPuzzleTextWidth = 560, kPuzzleBarHeight = 28;
constexpr float kTabIconSize = 64, kTabLabelHeight = 60;

// One row of the tab table: object name, label, icon and the page the tab opens.
struct TabSpec {
  const char* name;
  const char* label;
  const engine::Sprite* icon;
  GameObject* page;
};

// One size for every tab's label: the small type, or less when more tabs share the bar and the
// widest label would not fit its tab with a tenth of it kept clear at each side.
float TabLabelSize(const std::vector<TabSpec>& tabs, float tabWidth) {
  // The widest label sets the size for all, so the labels match. Width is taken to grow in step
  // with the font size, and rounding down keeps the result within the limit. With five tabs a tab
  // is 216 wide and 172.8 is usable; if the small type were 36 and the widest label 216 at that
  // size, 36 * 172.8 / 216 = 28.8 would give 28.
  float widest = 0;
  for (const TabSpec& tab : tabs) widest = std::max(widest, engine::TextMeasure::Width(tab.label, looks::kSmallFont, true));
  return std::min(looks::kSmallFont, std::floor(looks::kSmallFont * tabWidth * 0.8f / widest));
}

// Adds an image that takes no taps, for icons, discs and backgrounds. Surfaces that are to be hit,
// such as the tabs, the node's disc and the quit shade, call ui::AddImage directly.
engine::Image& Picture(RectTransform& rt, const engine::Sprite& sprite) {
  auto& image = ui::AddImage(rt, &sprite);
  image.raycastTarget = false;
  return image;
}

// Every page opens with the one header every screen wears, named for its page.
engine::Text& Heading(GameObject& page, const std::string& name, const std::string& text) {
  // The header is made without a home button, so its `home` is not to be used here. The returned
  // title matters to the level page, whose heading changes; the other pages set their text once.
  ui::Header header = ui::MakeHeader(page, text, /*withHome=*/false);
  header.bar->gameObject().name = name;
  return *header.title;
}

// The bottom inset keeps the tab bar's height free, so a page's bottom edge is the top of the bar
// and heights inside a page count from there.
GameObject& Page(GameObject& canvas, const std::string& name) {
  return ui::Fill(canvas, name, 0, menu::kTabBarHeight, 0, 0).gameObject();
}

// A page whose content is laid out as a phone's, in `column`: on a landscape canvas that column
// grows to be read and scrolls; elsewhere it is the page.
struct ColumnPage {
  GameObject* page;
  GameObject* column;
};

ColumnPage MakeColumnPage(GameObject& canvas, const std::string& name) {
  GameObject& page = Page(canvas, name);
  auto& column = ui::Fill(page, "Column");
  column.gameObject().AddComponent<engine::LandscapeColumn>();
  page.AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) { s.content = &column; })
      .SetVerticalNormalizedPosition(1);  // from the top
  return {&page, &column.gameObject()};
}

// A round badge on a node's rim with an icon in it, hidden until the node's state shows it.
GameObject& Badge(GameObject& node, const std::string& name, Vector2 corner, const engine::Sprite& disc,
                  const engine::Sprite& icon) {
  // `corner` is the anchor on the node's square, and the offset moves the badge 8 inwards on both
  // axes: {1, 1} gives (-8, -8) and {1, 0} gives (-8, 8). The corners of the square lie outside
  // the round disc, so the shift brings the badge nearer the rim.
  auto& rt = ui::Node(node, name, corner, {corner.x > 0.5f ? -8.0f : 8.0f, corner.y > 0.5f ? -8.0f : 8.0f},
                      {kBadgeSize, kBadgeSize});
  Picture(rt, disc);
  Picture(ui::Node(rt.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {kBadgeIconSize, kBadgeIconSize}), icon);
  rt.gameObject().SetActive(false);
  return rt.gameObject();
}

// The current node's Play: continues the current puzzle, or the next unsolved one. It sits beside the node; the node turns
// it towards the map's middle once it knows where it stands.
GameObject& PlayButton(GameObject& node) {
  auto& rt = ui::Node(node, "Play", {0.5f, 0.5f}, {kPlayGap + kPlayWidth / 2, 0}, {kPlayWidth, kPlayHeight});
  ui::MakeButton(rt, &looks::kPrimaryButton).onClick.Add([] { GameManager::Instance()->Resume(); });
  Picture(ui::Node(rt.gameObject(), "Icon", {0, 0.5f}, {56, 0}, {kPlayIconSize, kPlayIconSize}), looks::kPlayIcon);
  auto& label = ui::AddText(ui::Node(rt.gameObject(), "Label", {0, 0.5f}, {190, 0}, {188, kPlayHeight}), "PLAY",
                            looks::kButtonFont, looks::kPaper);
  label.bold = true;
  rt.gameObject().SetActive(false);
  return rt.gameObject();
}

// A node of the map, named "Node.n" in creation order. A press opens its level on the level page,
// or, on a locked node, shows `notice` for a moment. The disc (and its number) is what grows and
// pulses on the current node; the badges and the Play button keep their size.
engine::Template<SagaDisplay> NodeTemplate(GameObject* notice) {
  return [notice](engine::Scene&, GameObject* parent) -> SagaDisplay& {
    GameObject& container = *parent;
    size_t number = container.GetComponentsInChildren<SagaDisplay>(true).size() + 1;
    auto& rt = ui::Node(container, "Node." + std::to_string(number), {0, 0}, {0, 0}, {menu::kCircleSize, menu::kCircleSize});
    GameObject& node = rt.gameObject();
    auto& button = node.AddComponent<engine::Button>();
    auto& disc = ui::Fill(node, "Disc");
    auto& back = ui::AddImage(disc, &looks::kNodeLocked);
    auto& text = ui::Label(disc.gameObject(), "Number", "", looks::kTitleFont, looks::kPaper);
    text.bold = true;
    GameObject& done = Badge(node, "Done", {1, 1}, looks::kDoneBadge, looks::kNodeCheck);
    GameObject& lock = Badge(node, "Lock", {1, 0}, looks::kLockBadge, looks::kNodeLock);
    GameObject& play = PlayButton(node);
    auto* saga = &node.AddComponent<SagaDisplay>([&](SagaDisplay& s) {
      s.back = &back;
      s.selected = &looks::kNodeSelected;
      s.unlocked = &looks::kNodeUnlocked;
      s.locked = &looks::kNodeLocked;
      s.selectedCheck = &play;
      s.doneBadge = &done;
      s.lockBadge = &lock;
      s.textDisplay = &text;
      s.numberColor = looks::kPaper;
      s.lockedNumberColor = looks::kSoft;
      s._button = &button;
    });
    saga->lockedNotice = notice;
    button.onClick.Add([saga] { saga->OnClick(); });
    return *saga;
  };
}

// Makes one piece of road for Window_Graph. Its width is 0, so it has no length until it is placed
// and stretched. The travelled look fills the whole piece and starts hidden, so a piece is shown
// as either passed or not, never partly.
RectTransform& LineTemplate(engine::Scene&, GameObject* parent) {
  GameObject& container = *parent;
  auto& rt = ui::Node(container, "Line", {0, 0}, {0, 0}, {0, menu::kLineSize});
  Picture(rt, looks::kLine);
  auto& passed = ui::Fill(rt.gameObject(), "Passed");
  Picture(passed, looks::kLinePassed);
  passed.gameObject().SetActive(false);
  return rt;
}

// Behind each group of five levels, its ground with a motif of the game's shapes scattered either
// side of the road and the group's name at its foot. A band runs from halfway below its first
// level to halfway above its last; the first reaches down to the map's foot, the last up to its top.
void BuildBackdrops(GameObject& content) {
  constexpr int kMotifs = 6;
  constexpr float kMotifSizes[kMotifs] = {110, 80, 130, 90, 120, 70};
  constexpr float kMotifTurns[kMotifs] = {-12, 8, 0, 15, -6, 20};
  const int perGroup = Window_Graph::kNodeCount / looks::kMapGroups;
  for (int g = 0; g < looks::kMapGroups; ++g) {
    const float bottom = g == 0 ? 0 : kPathLift + menu::kYsize * (perGroup * g + 0.5f);
    const float top = kPathLift + menu::kYsize * (perGroup * (g + 1) + 0.5f);
    const bool last = g + 1 == looks::kMapGroups;
    auto& band = ui::Node(content, "Backdrop." + std::to_string(g), {0, 0}, {0, 0}, {0, top - bottom});
    band.anchorMax.x = 1;
    band.pivot = {0.5f, 0};
    band.anchoredPosition.y = bottom;
    if (last) {
      band.anchorMax.y = 1;
      band.sizeDelta.y = -bottom;
    }
    Picture(band, looks::kMapBands[g]);
    const float height = top - bottom;
    for (int k = 0; k < kMotifs; ++k) {
      // Left and right in turn, clear of the road's swing and of the Play button's reach.
      const bool left = k % 2 == 0;
      const float x = left ? 120.0f + 60 * static_cast<float>(k % 3) : -120.0f - 50 * static_cast<float>(k % 3);
      const float y = height * (static_cast<float>(k) + 1) / (kMotifs + 1);
      auto& motif =
          ui::Node(band.gameObject(), "Motif", {left ? 0.0f : 1.0f, 0}, {x, y}, {kMotifSizes[k], kMotifSizes[k]});
      motif.gameObject().localRotationZ = kMotifTurns[k];
      Picture(motif, looks::kMapMotifs[g]);
    }
    const int first = perGroup * g + 1;
    auto& name = ui::Node(band.gameObject(), "Name", {0, 0}, {looks::kScreenMargin + kGroupNameWidth / 2, 60},
                          {kGroupNameWidth, kGroupNameHeight});
    ui::AddText(name, "LEVELS " + std::to_string(first) + "-" + std::to_string(first + perGroup - 1), looks::kSmallFont,
                looks::kSoft, engine::TextAlign::Left)
        .bold = true;
  }
}

// Strips of the map's ground over an edge of the view, thickest at the edge, so that the map
// fades under the header and above the tab bar instead of being cut there.
void FadeEdge(GameObject& page, const std::string& name, float edge, float depth) {
  for (int k = 1; k <= 3; ++k) {
    const float h = kFadeStrip * static_cast<float>(k);
    const float y = edge > 0.5f ? -depth - h / 2 : depth + h / 2;
    auto& strip = ui::Node(page, name + "." + std::to_string(k), {0.5f, edge}, {0, y}, {0, h});
    strip.anchorMin.x = 0;
    strip.anchorMax.x = 1;
    Picture(strip, looks::kMapFade);
  }
}

void BuildMapPage(GameObject& page) {
  Heading(page, "MapHeading", "LEVELS");
  // From the header's foot to the tab bar: the map takes the whole page.
  auto& view = ui::Fill(page, "SagaScroll", 0, 0, 0, layout::kHeaderHeight);
  ui::AddImage(view, &looks::kMapBackground);
  // The view's height plus the path's: scrolled to level L's share, level L stands at the same
  // height in the view whatever L is, the top level included. The path starts kPathLift up, so
  // that height is near the middle, with the level before it in sight below.
  auto& content = ui::Node(view.gameObject(), "SagaContent", {0, 0}, {0, 0}, {0, 0});
  content.anchorMin = {0, 0};
  content.anchorMax = {1, 1};
  content.pivot = {0.5f, 0};
  content.sizeDelta = {0, menu::kYsize * Window_Graph::kNodeCount};
  BuildBackdrops(content.gameObject());
  auto& path = ui::Fill(content.gameObject(), "SagaPath", 0, kPathLift, 0, 0);
  FadeEdge(page, "MapFade.Top", 1, layout::kHeaderHeight);
  FadeEdge(page, "MapFade.Bottom", 0, 0);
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
    g.graphContainer = &path;
    g.random = menu::kMapRandom;
    g.seed = menu::kMapSeed;
  });
  // Up hangs below the header, down sits above the tab bar, whatever the screen's height.
  auto scrollButton = [&](const std::string& name, const engine::Sprite& icon, float edge) -> engine::Button& {
    float y = edge > 0.5f ? -kPageTop - kScrollButtonSize * 0.75f : kScrollButtonSize;
    auto& rt = ui::Node(page, name, {1, edge}, {-kScrollButtonSize * 0.75f, y}, {kScrollButtonSize, kScrollButtonSize});
    auto& button = ui::MakeButton(rt, &looks::kRoundButton);
    Picture(ui::Node(rt.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {kScrollIconSize, kScrollIconSize}), icon);
    return button;
  };
  Window_Graph* g = &graph;
  scrollButton("ScrollUpButton", looks::kChevronUp, 1).onClick.Add([g] { g->ScrollUp(); });
  scrollButton("ScrollDownButton", looks::kChevronDown, 0).onClick.Add([g] { g->ScrollDown(); });
  notice.gameObject().SetSiblingIndex(static_cast<int>(page.children().size()) - 1);
}

PuzzleButton& BuildPuzzleButton(GameObject& selector, int number) {
  auto& rt = ui::Node(selector, "PuzzleButton." + std::to_string(number), {0.5f, 1},
                      {0, -kPageTop - kPuzzleButtonHeight / 2 - (number - 1) * kPuzzleButtonPitch},
                      {kPuzzleButtonWidth, kPuzzleButtonHeight});
  GameObject& root = rt.gameObject();
  auto& button = ui::MakeButton(rt, &looks::kPuzzleCard);
  auto& animator = root.AddComponent<engine::Animator>();
  auto& disc = ui::Node(root, "StatusDisc", {0, 0.5f}, {110, 0}, {kStatusSize, kStatusSize});
  Picture(disc, looks::kStatusDisc);
  auto& statusRt = ui::Node(disc.gameObject(), "Status", {0.5f, 0.5f}, {0, 0}, {kStatusIconSize, kStatusIconSize});
  auto& status = Picture(statusRt, looks::kPlay);
  float textX = 220 + kPuzzleTextWidth / 2;
  auto& name = ui::AddText(ui::Node(root, "Name", {0, 0.5f}, {textX, 45}, {kPuzzleTextWidth, 80}), "",
                           looks::kBodyFont, looks::kPaper, engine::TextAlign::Left);
  auto& answer = ui::AddText(ui::Node(root, "Answer", {0, 0.5f}, {textX, 45}, {kPuzzleTextWidth, 80}), "",
                             looks::kBodyFont, looks::kGold, engine::TextAlign::Left);
  name.bold = answer.bold = true;
  answer.upperCase = true;
  answer.gameObject().SetActive(false);
  auto& state = ui::AddText(ui::Node(root, "State", {0, 0.5f}, {textX, -15}, {kPuzzleTextWidth, 56}), "",
                            looks::kSmallFont, looks::kSoft, engine::TextAlign::Left);
  auto& track = ui::Node(root, "Bar", {0, 0.5f}, {textX, -68}, {kPuzzleTextWidth, kPuzzleBarHeight});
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
    p._state = &state;
    p._card = root.GetComponent<engine::Image>();
    p._cardSprite = &looks::kPuzzleCard;
    p._cardDoneSprite = &looks::kPuzzleCardDone;
  });
  button.onClick.Add([puzzle] { puzzle->OnClick(); });
  return *puzzle;
}

// The selector holds the cards in order of their number, so index 0 is PuzzleButton.1. Its heading
// is built empty, and the selector gets the text to write the level into.
PuzzleSelector& BuildLevelPage(GameObject& page) {
  GameObject& selector = ui::Fill(page, "LevelSelector").gameObject();
  engine::Text& heading = Heading(selector, "LevelHeading", "");
  std::vector<PuzzleButton*> buttons;
  for (int n = 1; n <= kPuzzlesPerPage; ++n) buttons.push_back(&BuildPuzzleButton(selector, n));
  return selector.AddComponent<PuzzleSelector>([&](PuzzleSelector& s) {
    s.buttons = buttons;
    s._levelDisplay = &heading;
  });
}

// Escape on the menu asks before the game ends; Escape again, or STAY, goes back to the menu. While
// a settings panel is open, Escape closes it instead (`closePanel` says whether it did).
void BuildQuitPanel(engine::Scene& scene, std::function<bool()> closePanel) {
  GameObject& canvas = ui::MakeCanvas(scene, "QuitCanvas", 10);
  auto& shade = ui::Fill(canvas, "QuitPanel");
  ui::AddImage(shade, &looks::kQuitShade);  // takes every tap meant for the menu below
  GameObject& panel = shade.gameObject();
  auto& box = ui::Node(panel, "QuitBox", {0.5f, 0.5f}, {0, 0}, {kQuitBoxWidth, kQuitBoxHeight});
  Picture(box, looks::kHintPanel);
  ui::AddText(ui::Node(box.gameObject(), "QuitQuestion", {0.5f, 1}, {0, -looks::kSpaceL - kQuitLineHeight / 2},
                       {kQuitBoxWidth - 2 * looks::kScreenMargin, kQuitLineHeight}),
              "Leave Wordspine?", looks::kTitleFont, looks::kPaper)
      .bold = true;
  auto button = [&](const std::string& name, const std::string& text, const engine::Sprite& sprite, float x) {
    auto& rt = ui::Node(box.gameObject(), name, {0.5f, 0}, {x, looks::kSpaceL + kQuitButtonHeight / 2},
                        {kQuitButtonWidth, kQuitButtonHeight});
    ui::Label(rt.gameObject(), "Label", text, looks::kButtonFont, looks::kPaper).bold = true;
    return &ui::MakeButton(rt, &sprite);
  };
  constexpr float apart = (kQuitButtonWidth + looks::kSpaceL) / 2;
  engine::Button* stay = button("StayButton", "STAY", looks::kPrimaryButton, -apart);
  engine::Button* quit = button("QuitButton", "QUIT", looks::kSecondaryButton, apart);
  GameObject* p = &panel;
  stay->onClick.Add([p] { p->SetActive(false); });
  quit->onClick.Add([] { engine::Engine::Get().RequestQuit(); });
  panel.SetActive(false);
  canvas.AddComponent<BackKey>([&](BackKey& k) {
    k.onBack = [p, closePanel] {
      if (!p->activeSelf() && closePanel()) return;
      p->SetActive(!p->activeSelf());
    };
  });
}

}  // namespace

void BuildMenuScene(engine::Scene& scene, const LevelData& pack) {
  scene.CreateObject("SavingManager").AddComponent<SavingManager>([&](SavingManager& m) {
    m.saveData = true;
    m._default.levelProggress.assign(pack.levelContainers.size(), LevelProggress{});
  });
  scene.CreateObject("GameManager").AddComponent<GameManager>();
  scene.CreateObject("Statistics").AddComponent<Statistics>();

  GameObject& canvas = ui::MakeCanvas(scene, "MenuCanvas");
  Picture(ui::Fill(canvas, "Background"), looks::kMenuBackground);
  GameObject& mapPage = Page(canvas, "Page.Map");
  // The map scrolls itself, and the settings' panels are laid out for a phone's page under them.
  const ColumnPage level = MakeColumnPage(canvas, "Page.Level"), daily = MakeColumnPage(canvas, "Page.Daily"),
                   statsColumn = MakeColumnPage(canvas, "Page.Stats");
  GameObject& levelPage = *level.page;
  GameObject& dailyPage = *daily.page;
  GameObject& statsPage = *statsColumn.page;
  GameObject& settingsPage = Page(canvas, "Page.Settings");

  // The tab bar; a tab's place among its siblings is the index of its page.
  // Across the canvas however wide, each tab an equal share.
  auto& barRt = ui::Node(canvas, "TabBar", {0.5f, 0}, {0, menu::kTabBarHeight / 2}, {0, menu::kTabBarHeight});
  barRt.anchorMin.x = 0;
  barRt.anchorMax.x = 1;
  ui::AddImage(barRt, &looks::kTabBar);
  std::vector<TabButton*> tabButtons;
  TabGroup* tabs = &barRt.gameObject().AddComponent<TabGroup>();
  const std::vector<TabSpec> kTabs{{"Tab.Map", "MAP", &looks::kTabMapIcon, &mapPage},
                                   {"Tab.Level", "LEVEL", &looks::kTabLevelIcon, &levelPage},
                                   {"Tab.Daily", "DAILY", &looks::kTabDailyIcon, &dailyPage},
                                   {"Tab.Stats", "STATS", &looks::kTabStatsIcon, &statsPage},
                                   {"Tab.Settings", "SETTINGS", &looks::kTabSettingsIcon, &settingsPage}};
  const int kTabCount = static_cast<int>(kTabs.size());
  const float tabWidth = engine::kCanvasWidth / static_cast<float>(kTabCount);
  const float labelSize = TabLabelSize(kTabs, tabWidth);
  for (int k = 0; k < kTabCount; ++k) {
    auto& rt = ui::Node(barRt.gameObject(), kTabs[k].name, {0, 0.5f}, {0, 0}, {0, menu::kTabBarHeight});
    rt.anchorMin.x = static_cast<float>(k) / kTabCount;
    rt.anchorMax.x = static_cast<float>(k + 1) / kTabCount;
    auto& background = ui::AddImage(rt, &looks::kTab);
    Picture(ui::Node(rt.gameObject(), "Icon", {0.5f, 0.5f}, {0, 32}, {kTabIconSize, kTabIconSize}), *kTabs[k].icon);
    ui::AddText(ui::Node(rt.gameObject(), "Label", {0.5f, 0.5f}, {0, -42}, {tabWidth, kTabLabelHeight}), kTabs[k].label,
                labelSize, looks::kPaper)
        .bold = true;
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
  for (const TabSpec& tab : kTabs) tabs->tabs.push_back(tab.page);

  BuildMapPage(mapPage);
  PuzzleSelector& selector = BuildLevelPage(*level.column);
  // Read again whenever its tab shows it too: the day may have turned while the menu stood open.
  DailyDisplay* dailyDisplay = &BuildDailyPage(*daily.column, tabButtons[2]->gameObject());
  tabButtons[2]->OnSelect.Add([dailyDisplay] { dailyDisplay->Refresh(); });
  // The page reads the statistics afresh whenever its tab shows it.
  StatsDisplay* stats = &BuildStatsPage(*statsColumn.column);
  for (int k = 0; k < kTabCount; ++k)
    if (kTabs[k].page == &statsPage) tabButtons[k]->OnSelect.Add([stats] { stats->Show(); });

  SettingsPage settings = BuildSettingsPage(settingsPage);
  engine::Toggle& soundSwitch = *settings.sound;
  engine::Toggle& hapticSwitch = *settings.haptics;

  levelPage.SetActive(false);
  dailyPage.SetActive(false);
  statsPage.SetActive(false);
  settingsPage.SetActive(false);
  BuildQuitPanel(scene, settings.closePanel);

  scene.CreateObject("MenuDisplay").AddComponent<MenuDisplay>([&](MenuDisplay& m) {
    m._levelSelector = &selector;
    m._tabs = tabs;
    m._levelTab = tabButtons[1];
    m._dailyTab = tabButtons[2];
  });
  auto* audio = &scene.CreateObject("AuidoManager").AddComponent<AuidoManager>([&](AuidoManager& a) {
    a.pop.name = "pop";
    a.key.name = "key";
    a.onCorrect.name = "correct";
    a.onWrong.name = "wrong";
    a.toggles = {&soundSwitch};
  });
  auto* haptic = &scene.CreateObject("HapticManager").AddComponent<HapticManager>(
      [&](HapticManager& h) { h.toggles = {&hapticSwitch}; });
  soundSwitch.onValueChanged.Add([audio](bool) { audio->ToggleHaptic(); });
  hapticSwitch.onValueChanged.Add([haptic](bool) { haptic->ToggleHaptic(); });
}
