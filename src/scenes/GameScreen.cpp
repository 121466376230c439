#include "scenes/GameScreen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PowerUps.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "scenes/BoardLooks.h"
#include "scenes/Layout.h"
#include "scenes/ScreenLooks.h"
#include "scenes/UiBuilder.h"
#include "screens/LevelDisplay.h"
#include "screens/PoweUpDisplay.h"
#include "screens/UiManager.h"

using engine::GameObject;
using engine::kCanvasWidth;
using engine::RectTransform;

namespace {

constexpr float kCoinIconSize = 72;
constexpr int kStripEntries = 5;
constexpr float kStripPitch = 180, kStripEntrySize = 96, kMarkerSize = 84, kSolvedMarkSize = 48;
constexpr float kPowerUpWidth = 240, kPowerUpPitch = 270, kPowerUpMargin = 20, kPowerUpIconWidth = 160,
                kBadgeSize = 60, kLockIconSize = 60, kHintCloseSize = 90;
constexpr float kWordTileSize = 120, kWordTileGap = 10;
// Two primary choices side by side, the others smaller and outlined below them.
constexpr float kNextWidth = 560, kHomeWidth = 380, kPrimaryHeight = 150, kPrimaryGap = 30, kButtonWidth = 340,
                kButtonHeight = 110, kButtonGap = 60;
// The cleared screen, top to bottom: centre heights on the canvas.
constexpr float kResultY = 1650, kWordY = 1450, kGiftY = 1220, kGiftBarY = 1030, kEarnedY = 870, kNextY = 620,
                kChoicesY = 420, kStreakY = 290, kNextDailyY = 200, kEndingLineHeight = 90;
constexpr float kGiftSize = 220, kGiftBarWidth = 720, kGiftBarHeight = 64, kGiftStepWidth = 8;
constexpr float kFlyingCoinSize = 76;
constexpr float kSharedWidth = 760, kTipHeight = 150, kLevelStarSize = 60, kLevelStarX = 455;

engine::Image& Picture(RectTransform& rt, const engine::Sprite& sprite) {
  auto& image = ui::AddImage(rt, &sprite);
  image.raycastTarget = false;
  return image;
}

// A labelled button; `offset` places its centre from the parent's centre.
engine::Button& TextButton(GameObject& parent, const std::string& name, engine::Vector2 offset, engine::Vector2 size,
                           const engine::Sprite& sprite, const std::string& text, float font = looks::kButtonFont) {
  auto& rt = ui::Node(parent, name, {0.5f, 0.5f}, offset, size);
  auto& button = ui::MakeButton(rt, &sprite);
  ui::Label(rt.gameObject(), "Label", text, font, looks::kPaper).bold = true;
  return button;
}

// A coin flying to the counter, placed on the canvas by the in-game screen.
RectTransform& FlyingCoin(engine::Scene&, GameObject* canvas) {
  auto& rt = ui::Node(*canvas, "FlyingCoin", {0, 0}, {0, 0}, {kFlyingCoinSize, kFlyingCoinSize});
  Picture(rt, looks::kFlyingCoin);
  return rt;
}

// One letter of the vertical word on the cleared screen; the panel's layout places it.
RectTransform& WordTile(engine::Scene&, GameObject* parent) {
  auto& rt = ui::Node(*parent, "Tile", {0.5f, 0.5f}, {0, 0}, {kWordTileSize, kWordTileSize});
  Picture(rt, looks::kWordTile);
  auto& letter = ui::Label(rt.gameObject(), "Letter", "", looks::kTileFont, looks::kInk);
  letter.upperCase = true;
  letter.bold = true;
  return rt;
}

struct TopBar {
  engine::Button* home;
  engine::Text* title;
  engine::Text* coins;
  RectTransform* coinIcon;
};

TopBar BuildTopBar(GameObject& canvas) {
  ui::Header header = ui::MakeHeader(canvas, "", /*withHome=*/true);
  GameObject& b = header.bar->gameObject();
  TopBar out{header.home, header.title, nullptr, nullptr};
  // The counter fills the header's right-hand side: the coin, then the number.
  constexpr float side = layout::kHeaderSideWidth, margin = looks::kScreenMargin;
  constexpr float numberWidth = side - kCoinIconSize - looks::kSpaceS;
  out.coinIcon =
      &ui::Node(b, "CoinIcon", {1, 0.5f}, {-(margin + side - kCoinIconSize / 2), 0}, {kCoinIconSize, kCoinIconSize});
  Picture(*out.coinIcon, looks::kCoinIcon);
  out.coins = &ui::AddText(ui::Node(b, "Coins", {1, 0.5f}, {-(margin + numberWidth / 2), 0},
                                    {numberWidth, layout::kHeaderHeight}),
                           "", looks::kTitleFont, looks::kGold);
  out.coins->bold = true;
  return out;
}

LevelDisplay& BuildStrip(GameObject& panel) {
  float height = layout::kStripBottomDepth - layout::kStripTopDepth;
  auto& strip = ui::Node(panel, "PuzzleStrip", {0.5f, 1}, {0, -(layout::kStripTopDepth + height / 2)},
                         {kCanvasWidth, height});
  GameObject& s = strip.gameObject();
  auto place = [](int entry) { return engine::Vector2{(entry - (kStripEntries + 1) / 2) * kStripPitch, 0}; };
  std::vector<Display> entries;
  for (int j = 1; j <= kStripEntries; ++j) {
    auto& rt = ui::Node(s, "Strip." + std::to_string(j), {0.5f, 0.5f}, place(j), {kStripEntrySize, kStripEntrySize});
    auto& background = Picture(rt, looks::kStripEntry);
    auto& number = ui::Label(rt.gameObject(), "Number", "", looks::kSmallFont, looks::kInk);
    number.bold = true;
    auto& mark = ui::Node(rt.gameObject(), "Solved", {1, 0}, {-kSolvedMarkSize / 4, kSolvedMarkSize / 4},
                          {kSolvedMarkSize, kSolvedMarkSize});
    Picture(mark, looks::kStripSolvedMark);
    mark.gameObject().SetActive(false);
    entries.push_back({&number, &background, &mark.gameObject(), &looks::kStripEntry, &looks::kStripSolved});
  }
  // The bonus stands on the third entry and the boss on the fifth, where their numbers fall.
  auto& bonus = ui::Node(s, "Bonus", {0.5f, 0.5f}, place(3), {kMarkerSize, kMarkerSize});
  Picture(bonus, looks::kBonusMarker);
  auto& boss = ui::Node(s, "Boss", {0.5f, 0.5f}, place(5), {kMarkerSize, kMarkerSize});
  Picture(boss, looks::kBossMarker);
  bonus.gameObject().SetActive(false);
  return s.AddComponent<LevelDisplay>([&](LevelDisplay& d) {
    d.displays = entries;
    d.bonus = &bonus.gameObject();
    d.Boss = &boss.gameObject();
  });
}

struct PowerUpButton {
  PoweUpDisplay* display;
  engine::Button* press;
  engine::Button* lockedPress;
};

PowerUpButton BuildPowerUp(GameObject& panel, const PowerUpKind& entry, float centreX, float width) {
  float height = layout::kPowerUpTop - layout::kPowerUpBottom - 10;
  // From the middle, so that the row stays there on a wider canvas.
  auto& rt = ui::Node(panel, std::string("PowerUp.") + entry.key, {0.5f, 0},
                      {centreX - kCanvasWidth / 2, (layout::kPowerUpBottom + layout::kPowerUpTop) / 2},
                      {width, height});
  GameObject& root = rt.gameObject();
  auto& button = ui::MakeButton(rt, &looks::kPowerUpButton);
  auto& iconRt = ui::Node(root, "Icon", {0.5f, 0.5f}, {-26, 0}, {kPowerUpIconWidth, height - 34});
  auto& icon = Picture(iconRt, looks::PowerUpIcon(entry));
  auto& badge = ui::Node(root, "PriceBadge", {1, 1}, {-kBadgeSize / 2 - 4, -kBadgeSize / 2 - 4}, {kBadgeSize, kBadgeSize});
  Picture(badge, looks::kPriceBadge);
  auto& price = ui::Label(badge.gameObject(), "Price", "", looks::kSmallFont, looks::kInk);
  price.bold = true;
  // The overlay takes the taps while it is shown, so a locked button can say when it unlocks.
  auto& lockRt = ui::Fill(root, "Lock");
  auto& lock = ui::AddImage(lockRt, &looks::kLockOverlay);
  auto& lockedPress = lockRt.gameObject().AddComponent<engine::Button>();
  // In the price badge's corner, so that the icon shows under the lock.
  Picture(ui::Node(lockRt.gameObject(), "LockIcon", {1, 1}, {-kBadgeSize / 2 - 4, -kBadgeSize / 2 - 4},
                   {kLockIconSize, kLockIconSize}),
          looks::kLockIcon);
  auto& display = root.AddComponent<PoweUpDisplay>([&](PoweUpDisplay& d) {
    d._priceDisplay = &price;
    d._bar = &lock;
    d._icon = &icon;
    d._button = &button;
  });
  return {&display, &button, &lockedPress};
}

// The in-game panel: the board's side (its strip over it) and the controls' (power-ups, clue,
// keyboard), one above the other on a phone, side by side on a landscape screen.
struct InGame {
  GameObject* panel;
  GameObject* boardSide;
  GameObject* controls;
  engine::SideDock* dock;
};

InGame BuildInGamePanel(GameObject& canvas) {
  GameObject& panel = ui::Fill(canvas, "InGamePanel").gameObject();
  auto& boardSide = ui::Fill(panel, "BoardSide");
  GameObject& controls = ui::Fill(panel, "Controls").gameObject();
  auto& dock = controls.AddComponent<engine::SideDock>([&](engine::SideDock& d) {
    d.size = {kCanvasWidth, layout::kControlsTop};
    d.topRoom = layout::kHeaderHeight;
    d.rest = {&boardSide};
  });
  return {&panel, &boardSide.gameObject(), &controls, &dock};
}

// Over the board: the puzzle strip, or a daily's date in its place, and the strip's tip.
struct BoardArea {
  LevelDisplay* strip;
  engine::Text* dailyDate;
  GameObject* tip;
};

BoardArea BuildBoardArea(const InGame& inGame) {
  LevelDisplay& strip = BuildStrip(*inGame.boardSide);
  const float stripHeight = layout::kStripBottomDepth - layout::kStripTopDepth;
  auto& datePlace = ui::Node(*inGame.boardSide, "PuzzleDate", {0.5f, 1},
                             {0, -(layout::kStripTopDepth + stripHeight / 2)}, {kCanvasWidth - 80, stripHeight});
  auto& dailyDate = ui::AddText(datePlace, "", looks::kBodyFont, looks::kPaper);
  dailyDate.gameObject().SetActive(false);
  // Hangs under the strip, over the top of the board, while it explains the strip's gift.
  auto& tip = ui::Node(*inGame.panel, "StripTip", {0.5f, 1}, {0, -(layout::kStripBottomDepth + kTipHeight / 2 + 10)},
                       {kCanvasWidth - 80, kTipHeight});
  Picture(tip, looks::kHintPanel);
  ui::Label(tip.gameObject(), "Text", "The gift marks a bonus puzzle; the star ends the level", looks::kBodyFont,
            looks::kPaper);
  tip.gameObject().SetActive(false);
  return {&strip, &dailyDate, &tip.gameObject()};
}

using PowerUpRow = std::array<PowerUpButton, kPowerUpCount>;

// One button per power-up, centred in a row; more of them share the width.
PowerUpRow BuildPowerUpRow(GameObject& controls) {
  const auto& kinds = PowerUps();
  const float count = static_cast<float>(kinds.size());
  const float pitch = std::min(kPowerUpPitch, (kCanvasWidth - kPowerUpMargin) / count);
  PowerUpRow row;
  for (size_t k = 0; k < kinds.size(); ++k)
    row[k] = BuildPowerUp(controls, kinds[k], kCanvasWidth / 2 + (k - (count - 1) / 2) * pitch,
                          pitch - (kPowerUpPitch - kPowerUpWidth));
  return row;
}

struct PowerUpHint {
  GameObject* panel;
  engine::Text* text;
  engine::Button* close;
};

// The hint takes the clue's place, below the buttons, so that the armed one can be pressed again
// to cancel; its close control cancels too.
PowerUpHint BuildPowerUpHint(GameObject& controls) {
  auto& hint = ui::Node(controls, "PowerUpHint", {0.5f, 0}, {0, (layout::kClueBottom + layout::kClueTop) / 2},
                        {kCanvasWidth - 10, layout::kClueTop - layout::kClueBottom});
  ui::AddImage(hint, &looks::kHintPanel);
  auto& text = ui::Label(hint.gameObject(), "HintText", "", looks::kButtonFont, looks::kPaper);
  auto& closeRt = ui::Node(hint.gameObject(), "HintClose", {1, 0.5f}, {-kHintCloseSize / 2 - 10, 0},
                           {kHintCloseSize, kHintCloseSize});
  auto& close = ui::MakeButton(closeRt, &looks::kSecondaryButton);
  ui::Label(closeRt.gameObject(), "Label", "X", looks::kButtonFont, looks::kPaper).bold = true;
  hint.gameObject().SetActive(false);
  return {&hint.gameObject(), &text, &close};
}

// Over the power-up band; it lets taps through to the buttons. Returns its text.
engine::Text& BuildLockedMessage(GameObject& controls) {
  const float bandY = (layout::kPowerUpBottom + layout::kPowerUpTop) / 2;
  const float bandHeight = layout::kPowerUpTop - layout::kPowerUpBottom;
  auto& locked = ui::Node(controls, "LockedMessage", {0.5f, 0}, {0, bandY}, {kCanvasWidth - 10, bandHeight});
  Picture(locked, looks::kToast);
  auto& text = ui::Label(locked.gameObject(), "LockedText", "", looks::kButtonFont, looks::kPaper);
  locked.gameObject().SetActive(false);
  return text;
}

// The game-over panel covers the canvas below the header, opaque; its content, laid out for the
// design's height, stays centred in it on taller screens.
constexpr float kOverHeight = engine::kCanvasHeight - layout::kHeaderHeight;
constexpr float kMid = kCanvasWidth / 2;
constexpr float kResultBottom = kEarnedY - 50, kResultTop = kResultY + 65;
// The choices reach down to a daily's streak and countdown, which stand beneath them.
constexpr float kChoicesBottom = kNextDailyY - kEndingLineHeight / 2, kChoicesTop = kNextY + kPrimaryHeight / 2;
constexpr float kRowWidth = kNextWidth + kPrimaryGap + kHomeWidth, kRowLeft = kMid - kRowWidth / 2;

// One of the cleared screen's two bands, the result, the word and the rewards over the choices:
// design places (centre heights on the design's panel) become offsets in it.
struct Band {
  GameObject* object;
  float bottom, top;
  engine::Vector2 In(float x, float y) const { return {x - kMid, y - (bottom + top) / 2}; }
  RectTransform& At(const std::string& name, float x, float y, float w, float h) const {
    return ui::Node(*object, name, {0.5f, 0.5f}, In(x, y), {w, h});
  }
};

// On its side the screen sets the bands side by side, each grown to be read.
Band BuildBand(GameObject& over, const std::string& name, float width, float bottom, float top, bool right) {
  // Design heights, measured from the bottom of the design's panel, to offsets from its centre.
  auto& rt = ui::Node(over, name, {0.5f, 0.5f}, {0, (bottom + top) / 2 - kOverHeight / 2}, {width, top - bottom});
  const engine::Vector2 phone = rt.anchoredPosition;
  rt.gameObject().AddComponent<engine::LandscapeHalf>([&](engine::LandscapeHalf& h) {
    h.right = right;
    h.phonePosition = phone;
    h.margin = looks::kSpaceL;
  });
  return {&rt.gameObject(), bottom, top};
}

struct ClearedPanel {
  GameObject* panel;
  Band result, choices;
};

ClearedPanel BuildClearedPanel(GameObject& canvas) {
  GameObject& over = ui::Fill(canvas, "GameOverPanel", 0, 0, 0, layout::kHeaderHeight).gameObject();
  ui::AddImage(ui::Fill(over, "Backdrop"), &looks::kBackdrop);
  return {&over, BuildBand(over, "Result", kCanvasWidth - 40, kResultBottom, kResultTop, false),
          BuildBand(over, "Choices", kRowWidth, kChoicesBottom, kChoicesTop, true)};
}

struct ClearedResult {
  std::vector<GameObject*> winLose;
  GameObject* levelDone;
  engine::Text* levelDoneText;
};

// PUZZLE OVER or SOLVED!, or a level's last puzzle: its own title between two stars (over the
// ends of its wide box, clear of the words), in the result's place.
ClearedResult BuildClearedResult(const Band& result) {
  auto& lose = ui::AddText(result.At("WinLose.0", kMid, kResultY, 1000, 130), "PUZZLE OVER", looks::kHeadingFont,
                           looks::kPaper);
  auto& win = ui::AddText(result.At("WinLose.1", kMid, kResultY, 1000, 130), "PUZZLE SOLVED!", looks::kHeadingFont,
                          looks::kGold);
  lose.bold = win.bold = true;
  lose.gameObject().SetActive(false);
  win.gameObject().SetActive(false);
  auto& levelDone = result.At("LevelComplete", kMid, kResultY, kCanvasWidth - 40, 130);
  auto& levelDoneText = ui::AddText(ui::Node(levelDone.gameObject(), "Text", {0.5f, 0.5f}, {0, 0}, {920, 130}), "",
                                    looks::kTitleFont, looks::kGold);
  levelDoneText.bold = true;
  for (float side : {-1.0f, 1.0f})
    Picture(ui::Node(levelDone.gameObject(), side < 0 ? "StarLeft" : "StarRight", {0.5f, 0.5f},
                     {side * kLevelStarX, 0}, {kLevelStarSize, kLevelStarSize}),
            looks::kBossMarker);
  levelDone.gameObject().SetActive(false);
  return {{&lose.gameObject(), &win.gameObject()}, &levelDone.gameObject(), &levelDoneText};
}

// The row the vertical word's tiles are spelled into.
GameObject& BuildVerticalWord(const Band& result) {
  auto& word = result.At("VerticalWord", kMid, kWordY, kCanvasWidth - 40, kWordTileSize + 20);
  word.gameObject().AddComponent<engine::LayoutGroup>([](engine::LayoutGroup& l) { l.spacing = kWordTileGap; });
  return word.gameObject();
}

struct Gift {
  GameObject* chest;
  GameObject* panel;
  GameObject* burst;
};

// The closed chest, and in its place the opened gift with its coins, a burst behind it.
Gift BuildGift(const Band& result) {
  auto& chest = result.At("Chest", kMid, kGiftY, kGiftSize, kGiftSize);
  Picture(chest, looks::kChest);
  auto& gift = result.At("GiftPanel", kMid, kGiftY, 2 * kGiftSize, kGiftSize);
  auto& burst = ui::Node(gift.gameObject(), "GiftBurst", {0, 0.5f}, {kGiftSize / 2, 0},
                         {kGiftSize * 1.4f, kGiftSize * 1.4f});
  Picture(burst, looks::kGiftBurst);
  burst.gameObject().SetActive(false);
  Picture(ui::Node(gift.gameObject(), "GiftIcon", {0, 0.5f}, {kGiftSize / 2, 0}, {kGiftSize, kGiftSize}), looks::kGift);
  ui::AddText(ui::Node(gift.gameObject(), "GiftCoins", {1, 0.5f}, {-kGiftSize / 2, 0}, {kGiftSize, 120}),
              "+" + std::to_string(GiftBar::kGiftCoins), looks::kTitleFont, looks::kGold)
      .bold = true;
  gift.gameObject().SetActive(false);
  return {&chest.gameObject(), &gift.gameObject(), &burst.gameObject()};
}

struct GiftTrack {
  engine::Image* fill;
  engine::Text* percent;
};

GiftTrack BuildGiftBar(const Band& result) {
  auto& track = result.At("GiftBar", kMid - 40, kGiftBarY, kGiftBarWidth, kGiftBarHeight);
  Picture(track, looks::kBarTrack);
  auto& fill = Picture(ui::Fill(track.gameObject(), "GiftFill"), looks::kGiftFill);
  fill.fillAmount = 0;
  // Each puzzle fills a fifth: marks between the fifths let the steps be counted.
  const int steps = static_cast<int>(1 / GiftBar::kGiftShare + 0.5f);
  for (int k = 1; k < steps; ++k)
    Picture(ui::Node(track.gameObject(), "GiftStep." + std::to_string(k), {0, 0.5f},
                     {kGiftBarWidth * k / steps, 0}, {kGiftStepWidth, kGiftBarHeight}),
            looks::kGiftStep);
  auto& percent =
      ui::AddText(result.At("GiftPercent", kMid + 420, kGiftBarY, 210, 90), "", looks::kBodyFont, looks::kPaper);
  return {&fill, &percent};
}

struct EarnedRow {
  GameObject* row;
  engine::Text* coins;
};

// "+4 (coin) coins this puzzle", centred as one line; hidden when the puzzle paid nothing.
EarnedRow BuildEarnedRow(const Band& result) {
  GameObject& row = result.At("CoinsEarnedRow", kMid, kEarnedY, kCanvasWidth, 100).gameObject();
  auto in = [&row](const std::string& name, float x, float w, float h) -> RectTransform& {
    return ui::Node(row, name, {0.5f, 0.5f}, {x, 0}, {w, h});
  };
  auto& plus = ui::AddText(in("CoinsEarnedPlus", -330, 80, 100), "+", looks::kTitleFont, looks::kGold,
                           engine::TextAlign::Right);
  plus.bold = true;
  auto& coins = ui::AddText(in("CoinsEarned", -240, 100, 100), "", looks::kTitleFont, looks::kGold,
                            engine::TextAlign::Left);
  coins.bold = true;
  Picture(in("CoinsEarnedIcon", -140, kCoinIconSize, kCoinIconSize), looks::kCoinIcon);
  ui::AddText(in("CoinsEarnedCaption", 166, 520, 90), "coins this puzzle", looks::kBodyFont, looks::kPaper,
              engine::TextAlign::Left);
  return {&row, &coins};
}

struct Choices {
  engine::Button *home, *next, *restart, *cont, *share;
  GameObject* shared;
  engine::Text* sharedText;
};

// Two primary choices side by side (a daily's SHARE in NEXT PUZZLE's place), the others smaller
// and outlined below them, where SHARE's short word stands too.
Choices BuildChoices(const Band& choices) {
  GameObject& band = *choices.object;
  const float nextX = kRowLeft + kHomeWidth + kPrimaryGap + kNextWidth / 2, pitch = (kButtonWidth + kButtonGap) / 2;
  Choices out{};
  out.home = &TextButton(band, "GameOverHomeButton", choices.In(kRowLeft + kHomeWidth / 2, kNextY),
                         {kHomeWidth, kPrimaryHeight}, looks::kHomeChoice, "HOME");
  out.next = &TextButton(band, "NextButton", choices.In(nextX, kNextY), {kNextWidth, kPrimaryHeight},
                         looks::kPrimaryButton, "NEXT PUZZLE");
  out.restart = &TextButton(band, "RestartButton", choices.In(kMid - pitch, kChoicesY), {kButtonWidth, kButtonHeight},
                            looks::kOutlineButton, "REPLAY", looks::kSmallFont);
  out.cont = &TextButton(band, "ContinueButton", choices.In(kMid + pitch, kChoicesY), {kButtonWidth, kButtonHeight},
                         looks::kOutlineButton, "CONTINUE", looks::kSmallFont);
  out.share = &TextButton(band, "ShareButton", choices.In(nextX, kNextY), {kNextWidth, kPrimaryHeight},
                          looks::kPrimaryButton, "SHARE");
  out.share->gameObject().SetActive(false);
  auto& shared =
      ui::Node(band, "SharedNotice", {0.5f, 0.5f}, choices.In(kMid, kChoicesY), {kSharedWidth, kButtonHeight});
  Picture(shared, looks::kHintPanel);
  out.sharedText = &ui::Label(shared.gameObject(), "Text", "", looks::kButtonFont, looks::kPaper);
  shared.gameObject().SetActive(false);
  out.shared = &shared.gameObject();
  return out;
}

struct DailyEnding {
  engine::Text* streak;
  engine::Text* nextDaily;
};

// A daily's ending, beneath its choices: the streak, and the time until the next one.
DailyEnding BuildDailyEnding(const Band& choices) {
  auto line = [&](const std::string& name, float y) -> RectTransform& {
    return ui::Node(*choices.object, name, {0.5f, 0.5f}, choices.In(kMid, y), {kRowWidth, kEndingLineHeight});
  };
  auto& streak = ui::AddText(line("ClearedStreak", kStreakY), "", looks::kBodyFont, looks::kGold);
  streak.bold = true;
  auto& nextDaily = ui::AddText(line("NextDaily", kNextDailyY), "", looks::kBodyFont, looks::kPaper);
  return {&streak, &nextDaily};
}

// The cleared screen, hidden until the puzzle is over.
struct Cleared {
  ClearedPanel panel;
  ClearedResult result;
  GameObject* word;
  Gift gift;
  GiftTrack bar;
  EarnedRow earned;
  Choices choices;
  DailyEnding ending;
};

Cleared BuildClearedScreen(GameObject& canvas) {
  const ClearedPanel panel = BuildClearedPanel(canvas);
  const Band &result = panel.result, &choices = panel.choices;
  // A braced list is built in order: the parts stand in the panel in this order.
  Cleared c{panel,
            BuildClearedResult(result),
            &BuildVerticalWord(result),
            BuildGift(result),
            BuildGiftBar(result),
            BuildEarnedRow(result),
            BuildChoices(choices),
            BuildDailyEnding(choices)};
  panel.panel->SetActive(false);
  return c;
}

// The screen's controller, given every view it drives.
UiManager& BuildUiManager(engine::Scene& scene, GameObject& canvas, const InGame& inGame, const TopBar& top,
                          const BoardArea& board, const PowerUpRow& row, const PowerUpHint& hint,
                          engine::Text& lockedText, const Cleared& c) {
  return scene.CreateObject("InGameScreen", &canvas).AddComponent<UiManager>([&](UiManager& u) {
    u.inGamePanel = inGame.panel;
    u.gameOverPanel = c.panel.panel;
    u.powerUpPanel = hint.panel;
    u._powerUpTextDisplay = hint.text;
    u._verticalWord = c.word;
    u._uiTiles = WordTile;
    u.gift.chest = c.gift.chest;
    u.gift.gift = c.gift.panel;
    u.gift.burst = c.gift.burst;
    u.winLose = c.result.winLose;
    u._levelComplete = c.result.levelDone;
    u._levelCompleteText = c.result.levelDoneText;
    u._levelText = top.title;
    u.bar.fill = c.bar.fill;
    u.bar.percent = c.bar.percent;
    u.counter.label = top.coins;
    u.counter.flyingCoin = FlyingCoin;
    u.counter.target = top.coinIcon;
    u.counter.sky = &canvas;
    u._currentCoinDisplay = c.earned.coins;
    u._earnedRow = c.earned.row;
    for (size_t k = 0; k < row.size(); ++k) u.powerUpButtons.buttons[k] = row[k].display;
    u._locedText = &lockedText;
    u._levelDisplay = board.strip;
    u.stripTip.tip = board.tip;
    const Choices& ch = c.choices;
    u.sagaOnly = {&board.strip->gameObject(), &ch.next->gameObject(), &ch.restart->gameObject(),
                  &ch.cont->gameObject()};
    u.dailyOnly = {&ch.share->gameObject(), &board.dailyDate->gameObject(), &c.ending.streak->gameObject(),
                   &c.ending.nextDaily->gameObject()};
    u._dailyDate = board.dailyDate;
    u.daily.sharedNotice = ch.shared;
    u.daily.sharedText = ch.sharedText;
    u.daily.streak = c.ending.streak;
    u.daily.nextDaily = c.ending.nextDaily;
  });
}

// Every control's press, to the controller's handler.
void WireControls(UiManager& ui, const TopBar& top, const PowerUpRow& row, const PowerUpHint& hint,
                  const Choices& choices) {
  UiManager* u = &ui;
  top.home->onClick.Add([u] { u->Home(); });
  hint.close->onClick.Add([u] { u->CancelPowerUp(); });
  for (size_t k = 0; k < row.size(); ++k) {
    PowerUp id = PowerUps()[k].id;
    row[k].press->onClick.Add([u, id] { u->OnPowerUpPressed(id); });
    row[k].lockedPress->onClick.Add([u, k] {
      u->ShowLocked("Unlocks at puzzle " + std::to_string(GameManager::Instance()->levelToUnlock[k] + 1));
    });
  }
  choices.next->onClick.Add([u] { u->NextLevel(); });
  choices.restart->onClick.Add([u] { u->Restart(); });
  choices.home->onClick.Add([u] { u->Home(); });
  choices.cont->onClick.Add([u] { u->Continue(); });
  choices.share->onClick.Add([u] { u->daily.Share(); });
}

}  // namespace

GameScreen BuildGameScreen(engine::Scene& scene, GameObject& canvas) {
  const InGame inGame = BuildInGamePanel(canvas);
  const TopBar top = BuildTopBar(canvas);
  const BoardArea board = BuildBoardArea(inGame);
  const PowerUpRow row = BuildPowerUpRow(*inGame.controls);
  const PowerUpHint hint = BuildPowerUpHint(*inGame.controls);
  engine::Text& lockedText = BuildLockedMessage(*inGame.controls);
  const Cleared cleared = BuildClearedScreen(canvas);
  UiManager& ui = BuildUiManager(scene, canvas, inGame, top, board, row, hint, lockedText, cleared);
  WireControls(ui, top, row, hint, cleared.choices);

  GameScreen screen;
  screen.ui = &ui;
  for (size_t k = 0; k < row.size(); ++k) {
    screen.powerUps[k] = row[k].display;
    screen.lockedPresses[k] = row[k].lockedPress;
  }
  screen.home = top.home;
  screen.powerUpHint = hint.panel;
  screen.strip = board.strip;
  screen.inGamePanel = inGame.panel;
  screen.controls = inGame.dock;
  const Choices& ch = cleared.choices;
  screen.next = ch.next;
  screen.restart = ch.restart;
  screen.gameOverHome = ch.home;
  screen.continueButton = ch.cont;
  screen.share = ch.share;
  return screen;
}
