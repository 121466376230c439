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

// For images that only decorate: with raycastTarget off, a tap passes to what lies beneath, such
// as the button an icon stands on. An image that must take taps is added with ui::AddImage
// directly.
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
  // Anchored at the canvas's bottom left corner, so positions given to the coin later count from
  // there. The canvas must not be null, as it is dereferenced here.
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

// Hangs on the canvas and not on the in-game panel, so the title, coins and home button stay when
// that panel is hidden. Title and coin count start empty; the UiManager gets pointers to both.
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
  // Entries count from 1 and the division is a whole one: (5 + 1) / 2 = 3, so entry 1 lands at
  // -360, entry 3 at 0 and entry 5 at 360. The centring relies on kStripEntries being odd.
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
  // The vector counts from 0 while names and positions count from 1: displays[2] is Strip.3, the
  // entry under the bonus. The markers are made after the entries so that they are drawn on top.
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

}  // namespace

GameScreen BuildGameScreen(engine::Scene& scene, GameObject& canvas) {
  GameScreen screen;
  GameObject& inGame = ui::Fill(canvas, "InGamePanel").gameObject();
  screen.inGamePanel = &inGame;
  // The board's side (its strip over it) and the controls' (power-ups, clue, keyboard): one above
  // the other on a phone, side by side on a landscape screen.
  auto& boardSide = ui::Fill(inGame, "BoardSide");
  auto& controlsRt = ui::Fill(inGame, "Controls");
  GameObject& controls = controlsRt.gameObject();
  screen.controls = &controls.AddComponent<engine::SideDock>([&](engine::SideDock& d) {
    d.size = {kCanvasWidth, layout::kControlsTop};
    d.topRoom = layout::kHeaderHeight;
    d.rest = {&boardSide};
  });
  TopBar top = BuildTopBar(canvas);
  screen.strip = &BuildStrip(boardSide.gameObject());
  // A daily has no strip: its date stands there instead.
  const float stripHeight = layout::kStripBottomDepth - layout::kStripTopDepth;
  auto& dailyDate = ui::AddText(ui::Node(boardSide.gameObject(), "PuzzleDate", {0.5f, 1},
                                         {0, -(layout::kStripTopDepth + stripHeight / 2)}, {kCanvasWidth - 80, stripHeight}),
                                "", looks::kBodyFont, looks::kPaper);
  dailyDate.gameObject().SetActive(false);
  // Hangs under the strip, over the top of the board, while it explains the strip's gift.
  auto& tip = ui::Node(inGame, "StripTip", {0.5f, 1}, {0, -(layout::kStripBottomDepth + kTipHeight / 2 + 10)},
                       {kCanvasWidth - 80, kTipHeight});
  Picture(tip, looks::kHintPanel);
  ui::Label(tip.gameObject(), "Text", "The gift marks a bonus puzzle; the star ends the level", looks::kBodyFont,
            looks::kPaper);
  tip.gameObject().SetActive(false);

  // One button per power-up, centred in a row; more of them share the width.
  const auto& kinds = PowerUps();
  const float count = static_cast<float>(kinds.size());
  const float powerUpPitch = std::min(kPowerUpPitch, (kCanvasWidth - kPowerUpMargin) / count);
  std::array<PowerUpButton, kPowerUpCount> powerUps;
  for (size_t k = 0; k < kinds.size(); ++k)
    powerUps[k] = BuildPowerUp(controls, kinds[k], kCanvasWidth / 2 + (k - (count - 1) / 2) * powerUpPitch,
                               powerUpPitch - (kPowerUpPitch - kPowerUpWidth));

  // The hint takes the clue's place, below the buttons, so that the armed one can be pressed again
  // to cancel; its close control cancels too. The locked message lets taps through to the buttons.
  float bandY = (layout::kPowerUpBottom + layout::kPowerUpTop) / 2;
  float bandHeight = layout::kPowerUpTop - layout::kPowerUpBottom;
  engine::Vector2 cover{kCanvasWidth - 10, bandHeight};
  auto& hint = ui::Node(controls, "PowerUpHint", {0.5f, 0}, {0, (layout::kClueBottom + layout::kClueTop) / 2},
                        {kCanvasWidth - 10, layout::kClueTop - layout::kClueBottom});
  ui::AddImage(hint, &looks::kHintPanel);
  auto& hintText = ui::Label(hint.gameObject(), "HintText", "", looks::kButtonFont, looks::kPaper);
  auto& closeRt = ui::Node(hint.gameObject(), "HintClose", {1, 0.5f}, {-kHintCloseSize / 2 - 10, 0},
                           {kHintCloseSize, kHintCloseSize});
  auto& close = ui::MakeButton(closeRt, &looks::kSecondaryButton);
  ui::Label(closeRt.gameObject(), "Label", "X", looks::kButtonFont, looks::kPaper).bold = true;
  hint.gameObject().SetActive(false);
  auto& locked = ui::Node(controls, "LockedMessage", {0.5f, 0}, {0, bandY}, cover);
  Picture(locked, looks::kToast);
  auto& lockedText = ui::Label(locked.gameObject(), "LockedText", "", looks::kButtonFont, looks::kPaper);
  locked.gameObject().SetActive(false);

  // The game-over panel covers the canvas below the header, opaque; its content, laid out for the
  // design's height, stays centred in it on taller screens.
  constexpr float overHeight = engine::kCanvasHeight - layout::kHeaderHeight;
  auto& overRt = ui::Fill(canvas, "GameOverPanel", 0, 0, 0, layout::kHeaderHeight);
  GameObject& over = overRt.gameObject();
  ui::AddImage(ui::Fill(over, "Backdrop"), &looks::kBackdrop);
  // Design heights, measured from the bottom of the design's panel, to offsets from its centre.
  auto from = [](float x, float y) { return engine::Vector2{x - kCanvasWidth / 2, y - overHeight / 2}; };
  const float mid = kCanvasWidth / 2;
  // Two bands: the result, the word and the rewards over the choices. On its side the screen sets
  // them side by side, each grown to be read.
  auto band = [&](const std::string& name, float width, float bottom, float top, bool right) -> GameObject& {
    auto& rt = ui::Node(over, name, {0.5f, 0.5f}, from(mid, (bottom + top) / 2), {width, top - bottom});
    const engine::Vector2 phone = rt.anchoredPosition;
    rt.gameObject().AddComponent<engine::LandscapeHalf>([&](engine::LandscapeHalf& h) {
      h.right = right;
      h.phonePosition = phone;
      h.margin = looks::kSpaceL;
    });
    return rt.gameObject();
  };
  constexpr float kResultBottom = kEarnedY - 50, kResultTop = kResultY + 65;
  // The choices reach down to a daily's streak and countdown, which stand beneath them.
  constexpr float kChoicesBottom = kNextDailyY - kEndingLineHeight / 2, kChoicesTop = kNextY + kPrimaryHeight / 2;
  GameObject& result = band("Result", kCanvasWidth - 40, kResultBottom, kResultTop, false);
  GameObject& choices = band("Choices", kNextWidth + kPrimaryGap + kHomeWidth, kChoicesBottom, kChoicesTop, true);
  // Design places, centre heights on the design's panel, to offsets in a band.
  auto in = [mid](float bottom, float top, float x, float y) {
    return engine::Vector2{x - mid, y - (bottom + top) / 2};
  };
  auto at = [&](const std::string& name, float x, float y, float w, float h) -> RectTransform& {
    return ui::Node(result, name, {0.5f, 0.5f}, in(kResultBottom, kResultTop, x, y), {w, h});
  };
  auto choice = [&](float x, float y) { return in(kChoicesBottom, kChoicesTop, x, y); };
  auto& lose = ui::AddText(at("WinLose.0", mid, kResultY, 1000, 130), "PUZZLE OVER", looks::kHeadingFont, looks::kPaper);
  auto& win = ui::AddText(at("WinLose.1", mid, kResultY, 1000, 130), "PUZZLE SOLVED!", looks::kHeadingFont, looks::kGold);
  lose.bold = win.bold = true;
  lose.gameObject().SetActive(false);
  win.gameObject().SetActive(false);
  // A level's last puzzle: its own title between two stars (over the ends of its wide box, clear
  // of the words), in the result's place.
  auto& levelDone = at("LevelComplete", mid, kResultY, kCanvasWidth - 40, 130);
  auto& levelDoneText = ui::AddText(ui::Node(levelDone.gameObject(), "Text", {0.5f, 0.5f}, {0, 0}, {920, 130}), "",
                                    looks::kTitleFont, looks::kGold);
  levelDoneText.bold = true;
  for (float side : {-1.0f, 1.0f})
    Picture(ui::Node(levelDone.gameObject(), side < 0 ? "StarLeft" : "StarRight", {0.5f, 0.5f},
                     {side * kLevelStarX, 0}, {kLevelStarSize, kLevelStarSize}),
            looks::kBossMarker);
  levelDone.gameObject().SetActive(false);

  auto& word = at("VerticalWord", mid, kWordY, kCanvasWidth - 40, kWordTileSize + 20);
  word.gameObject().AddComponent<engine::LayoutGroup>([](engine::LayoutGroup& l) { l.spacing = kWordTileGap; });

  auto& chest = at("Chest", mid, kGiftY, kGiftSize, kGiftSize);
  Picture(chest, looks::kChest);
  auto& gift = at("GiftPanel", mid, kGiftY, 2 * kGiftSize, kGiftSize);
  auto& giftBurst = ui::Node(gift.gameObject(), "GiftBurst", {0, 0.5f}, {kGiftSize / 2, 0}, {kGiftSize * 1.4f, kGiftSize * 1.4f});
  Picture(giftBurst, looks::kGiftBurst);
  giftBurst.gameObject().SetActive(false);
  Picture(ui::Node(gift.gameObject(), "GiftIcon", {0, 0.5f}, {kGiftSize / 2, 0}, {kGiftSize, kGiftSize}), looks::kGift);
  ui::AddText(ui::Node(gift.gameObject(), "GiftCoins", {1, 0.5f}, {-kGiftSize / 2, 0}, {kGiftSize, 120}),
              "+" + std::to_string(UiManager::kGiftCoins), looks::kTitleFont, looks::kGold)
      .bold = true;
  gift.gameObject().SetActive(false);

  auto& barTrack = at("GiftBar", mid - 40, kGiftBarY, kGiftBarWidth, kGiftBarHeight);
  Picture(barTrack, looks::kBarTrack);
  auto& giftFill = Picture(ui::Fill(barTrack.gameObject(), "GiftFill"), looks::kGiftFill);
  giftFill.fillAmount = 0;
  // Each puzzle fills a fifth: marks between the fifths let the steps be counted.
  const int steps = static_cast<int>(1 / UiManager::kGiftShare + 0.5f);
  for (int k = 1; k < steps; ++k)
    Picture(ui::Node(barTrack.gameObject(), "GiftStep." + std::to_string(k), {0, 0.5f},
                     {kGiftBarWidth * k / steps, 0}, {kGiftStepWidth, kGiftBarHeight}),
            looks::kGiftStep);
  auto& percent = ui::AddText(at("GiftPercent", mid + 420, kGiftBarY, 210, 90), "", looks::kBodyFont, looks::kPaper);

  // "+4 (coin) coins this puzzle", centred as one line; hidden when the puzzle paid nothing.
  GameObject& earnedRow = at("CoinsEarnedRow", mid, kEarnedY, kCanvasWidth, 100).gameObject();
  auto inRow = [&earnedRow](const std::string& name, float x, float w, float h) -> RectTransform& {
    return ui::Node(earnedRow, name, {0.5f, 0.5f}, {x, 0}, {w, h});
  };
  auto& plus = ui::AddText(inRow("CoinsEarnedPlus", -330, 80, 100), "+", looks::kTitleFont, looks::kGold,
                           engine::TextAlign::Right);
  plus.bold = true;
  auto& earned = ui::AddText(inRow("CoinsEarned", -240, 100, 100), "", looks::kTitleFont, looks::kGold,
                             engine::TextAlign::Left);
  earned.bold = true;
  Picture(inRow("CoinsEarnedIcon", -140, kCoinIconSize, kCoinIconSize), looks::kCoinIcon);
  ui::AddText(inRow("CoinsEarnedCaption", 166, 520, 90), "coins this puzzle", looks::kBodyFont, looks::kPaper,
              engine::TextAlign::Left);

  const float rowWidth = kNextWidth + kPrimaryGap + kHomeWidth, left = mid - rowWidth / 2;
  auto& home = TextButton(choices, "GameOverHomeButton", choice(left + kHomeWidth / 2, kNextY), {kHomeWidth, kPrimaryHeight},
                          looks::kHomeChoice, "HOME");
  auto& next = TextButton(choices, "NextButton", choice(left + kHomeWidth + kPrimaryGap + kNextWidth / 2, kNextY),
                          {kNextWidth, kPrimaryHeight}, looks::kPrimaryButton, "NEXT PUZZLE");
  const float pitch = (kButtonWidth + kButtonGap) / 2;
  auto& restart = TextButton(choices, "RestartButton", choice(mid - pitch, kChoicesY), {kButtonWidth, kButtonHeight},
                             looks::kOutlineButton, "REPLAY", looks::kSmallFont);
  auto& cont = TextButton(choices, "ContinueButton", choice(mid + pitch, kChoicesY), {kButtonWidth, kButtonHeight},
                          looks::kOutlineButton, "CONTINUE", looks::kSmallFont);
  auto& share = TextButton(choices, "ShareButton", choice(left + kHomeWidth + kPrimaryGap + kNextWidth / 2, kNextY),
                           {kNextWidth, kPrimaryHeight}, looks::kPrimaryButton, "SHARE");
  share.gameObject().SetActive(false);
  auto& shared = ui::Node(choices, "SharedNotice", {0.5f, 0.5f}, choice(mid, kChoicesY), {kSharedWidth, kButtonHeight});
  Picture(shared, looks::kHintPanel);
  auto& sharedText = ui::Label(shared.gameObject(), "Text", "", looks::kButtonFont, looks::kPaper);
  shared.gameObject().SetActive(false);
  // A daily's ending: the streak, and the time until the next one.
  auto ending = [&](const std::string& name, float y) -> RectTransform& {
    return ui::Node(choices, name, {0.5f, 0.5f}, choice(mid, y), {rowWidth, kEndingLineHeight});
  };
  auto& streak = ui::AddText(ending("ClearedStreak", kStreakY), "", looks::kBodyFont, looks::kGold);
  streak.bold = true;
  auto& nextDaily = ui::AddText(ending("NextDaily", kNextDailyY), "", looks::kBodyFont, looks::kPaper);
  over.SetActive(false);
  screen.share = &share;
  screen.next = &next;
  screen.restart = &restart;
  screen.gameOverHome = &home;
  screen.continueButton = &cont;

  UiManager& ui = scene.CreateObject("InGameScreen", &canvas).AddComponent<UiManager>([&](UiManager& u) {
    u.inGamePanel = &inGame;
    u.gameOverPanel = &over;
    u.powerUpPanel = &hint.gameObject();
    u._powerUpTextDisplay = &hintText;
    u._verticalWord = &word.gameObject();
    u._uiTiles = WordTile;
    u.giftPanel = &gift.gameObject();
    u._giftBurst = &giftBurst.gameObject();
    u.winLose = {&lose.gameObject(), &win.gameObject()};
    u._levelComplete = &levelDone.gameObject();
    u._levelCompleteText = &levelDoneText;
    u._levelText = top.title;
    u._chest = &chest.gameObject();
    u.giftProgressBar = &giftFill;
    u._progresPercent = &percent;
    u._coinDisplay = top.coins;
    u._currentCoinDisplay = &earned;
    u._earnedRow = &earnedRow;
    u._flyingCoin = FlyingCoin;
    u._coinTarget = top.coinIcon;
    for (size_t k = 0; k < kinds.size(); ++k) u.powerUps[k] = powerUps[k].display;
    u._locedText = &lockedText;
    u._levelDisplay = screen.strip;
    u._stripTip = &tip.gameObject();
    u.sagaOnly = {&screen.strip->gameObject(), &next.gameObject(), &restart.gameObject(), &cont.gameObject()};
    u.dailyOnly = {&share.gameObject(), &dailyDate.gameObject(), &streak.gameObject(), &nextDaily.gameObject()};
    u._dailyDate = &dailyDate;
    u._sharedNotice = &shared.gameObject();
    u._sharedText = &sharedText;
    u._dailyStreak = &streak;
    u._nextDaily = &nextDaily;
  });
  UiManager* u = &ui;
  screen.ui = u;
  for (size_t k = 0; k < kinds.size(); ++k) {
    screen.powerUps[k] = powerUps[k].display;
    screen.lockedPresses[k] = powerUps[k].lockedPress;
  }
  screen.home = top.home;
  screen.powerUpHint = &hint.gameObject();

  top.home->onClick.Add([u] { u->Home(); });
  close.onClick.Add([u] { u->CancelPowerUp(); });
  for (size_t k = 0; k < kinds.size(); ++k) {
    PowerUp id = kinds[k].id;
    powerUps[k].press->onClick.Add([u, id] { u->OnPowerUpPressed(id); });
    powerUps[k].lockedPress->onClick.Add([u, k] {
      u->ShowLocked("Unlocks at puzzle " + std::to_string(GameManager::Instance()->levelToUnlock[k] + 1));
    });
  }
  next.onClick.Add([u] { u->NextLevel(); });
  restart.onClick.Add([u] { u->Restart(); });
  home.onClick.Add([u] { u->Home(); });
  cont.onClick.Add([u] { u->Continue(); });
  share.onClick.Add([u] { u->Share(); });
  return screen;
}
