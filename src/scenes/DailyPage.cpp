/*
 * Builds the page from top to bottom at fixed depths, then the archive grid, then the marks on the
 * tab. Texts that depend on the day are created empty and parts that depend on progress are
 * created hidden. Pointers to them are collected along the way and handed to one DailyDisplay at
 * the end, which the buttons call when tapped. The display must therefore come after everything it
 * points to.
 */
#include "scenes/DailyPage.h"

#include <string>

#include "core/DailyStore.h"
#include "engine/Renderers.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "scenes/Layout.h"
#include "scenes/MenuLooks.h"
#include "scenes/ScreenLooks.h"
#include "scenes/UiBuilder.h"
#include "screens/DailyDisplay.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// Depths below the page's top, top to bottom.
constexpr float kDateDepth = layout::kHeaderHeight + 90, kStatusDepth = kDateDepth + 80,
                kPlayDepth = kStatusDepth + 150, kStreakDepth = kPlayDepth + 150,
                kArchiveHeadingDepth = kStreakDepth + 120, kGridDepth = kArchiveHeadingDepth + 70;
constexpr float kLineWidth = 1000, kLineHeight = 90, kPlayWidth = 520, kPlayHeight = 160, kPlayIconSize = 64;
// VIEW and SHARE side by side, centred together.
constexpr float kShareWidth = 400, kPairGap = 40, kPairWidth = kPlayWidth + kPairGap + kShareWidth,
                kPlayBesideX = -kPairWidth / 2 + kPlayWidth / 2, kShareX = kPairWidth / 2 - kShareWidth / 2;
// Six cells of 150 and five gaps of 18 make a grid 990 wide, just inside the 1000 of a text line.
constexpr int kColumns = 6;
constexpr float kCellSize = 150, kCellGap = 18, kCellMarkSize = 48, kCellMarkIcon = 34;
constexpr float kTabMarkSize = 40, kTabMarkIcon = 30;

// Pictures take no taps, so one laid over a button or a cell does not block the tap meant for it.
engine::Image& Picture(RectTransform& rt, const engine::Sprite& sprite) {
  auto& image = ui::AddImage(rt, &sprite);
  image.raycastTarget = false;
  return image;
}

// The anchor is the middle of the page's top edge and y grows upwards, so a depth is negated to go
// down.
engine::Text& Line(GameObject& page, const std::string& name, float depth, float font, engine::Color color) {
  auto& text = ui::AddText(ui::Node(page, name, {0.5f, 1}, {0, -depth}, {kLineWidth, kLineHeight}), "", font, color);
  text.bold = true;
  return text;
}

// A round mark with an icon in it, in a corner of `parent`.
GameObject& Mark(GameObject& parent, const std::string& name, float size, float iconSize, const engine::Sprite& disc,
                 const engine::Sprite* icon) {
  // Anchored to the parent's top right corner and moved in by half the mark plus 6: a mark of 48
  // has its centre 30 from both edges.
  auto& rt = ui::Node(parent, name, {1, 1}, {-size / 2 - 6, -size / 2 - 6}, {size, size});
  Picture(rt, disc);
  if (icon) Picture(ui::Node(rt.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {iconSize, iconSize}), *icon);
  return rt.gameObject();
}

}  // namespace

DailyDisplay& BuildDailyPage(GameObject& page, GameObject& tab) {
  page.scene().CreateObject("DailyStore").AddComponent<DailyStore>();
  ui::Header header = ui::MakeHeader(page, "DAILY", /*withHome=*/false);
  header.bar->gameObject().name = "DailyHeading";

  engine::Text& date = Line(page, "DailyDate", kDateDepth, looks::kBodyFont, looks::kPaper);
  date.bold = false;
  engine::Text& status = Line(page, "DailyStatus", kStatusDepth, looks::kBodyFont, looks::kSoft);
  status.bold = false;

  auto& playRt = ui::Node(page, "DailyPlay", {0.5f, 1}, {0, -kPlayDepth}, {kPlayWidth, kPlayHeight});
  // The argument is how many days ago the puzzle was, so 0 is today; the archive cells below pass
  // 1 and up.
  ui::MakeButton(playRt, &looks::kPrimaryButton).onClick.Add([] { DailyDisplay::Play(0); });
  Picture(ui::Node(playRt.gameObject(), "Icon", {0, 0.5f}, {90, 0}, {kPlayIconSize, kPlayIconSize}), looks::kPlayIcon);
  // The text is left empty for the display to fill, and the box is shifted right by 40 to leave
  // room for the icon at the left edge.
  auto& playLabel = ui::AddText(ui::Node(playRt.gameObject(), "Label", {0.5f, 0.5f}, {40, 0}, {kPlayWidth - 200, kPlayHeight}),
                                "", looks::kTitleFont, looks::kPaper);
  playLabel.bold = true;
  // Beside VIEW once today's is solved.
  auto& shareRt = ui::Node(page, "DailyShare", {0.5f, 1}, {kShareX, -kPlayDepth}, {kShareWidth, kPlayHeight});
  engine::Button& shareButton = ui::MakeButton(shareRt, &looks::kPrimaryButton);
  auto& shareLabel = ui::AddText(ui::Node(shareRt.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {kShareWidth - 60, kPlayHeight}),
                                 "SHARE", looks::kTitleFont, looks::kPaper);
  shareLabel.bold = true;
  // PLAY starts centred and alone. SHARE has its final place already, which would overlap the
  // centred PLAY, so the two must not be shown together until PLAY has moved aside.
  shareRt.gameObject().SetActive(false);

  engine::Text& streak = Line(page, "DailyStreak", kStreakDepth, looks::kTitleFont, looks::kGold);
  Line(page, "ArchiveHeading", kArchiveHeadingDepth, looks::kBodyFont, looks::kPaper).text = "PAST 30 DAYS";

  // Yesterday first, row by row; a tap plays that day (it does not count for the streak).
  std::vector<DailyDisplay::Day> days;
  const float gridWidth = kColumns * kCellSize + (kColumns - 1) * kCellGap;
  // For k = 7 the column is 1 and the row is 1. With a grid 990 wide, x is -495 + 75 + 168 = -252
  // and y is 75 + 168 = 243 below kGridDepth. That cell is named Archive.8 and stands for eight
  // days ago.
  for (int k = 0; k < DailyStore::kArchiveDays; ++k) {
    const int column = k % kColumns, row = k / kColumns;
    const float x = -gridWidth / 2 + kCellSize / 2 + column * (kCellSize + kCellGap);
    const float y = -kGridDepth - kCellSize / 2 - row * (kCellSize + kCellGap);
    auto& cell = ui::Node(page, "Archive." + std::to_string(k + 1), {0.5f, 1}, {x, y}, {kCellSize, kCellSize});
    auto& button = ui::MakeButton(cell, &looks::kPuzzleCard);
    // Index 0 is yesterday, hence the 1 added. The lambda keeps its own copy, as it runs long
    // after the loop has ended.
    const int daysAgo = k + 1;
    button.onClick.Add([daysAgo] { DailyDisplay::Play(daysAgo); });
    auto& number = ui::AddText(ui::Node(cell.gameObject(), "Number", {0.5f, 0.5f}, {0, 18}, {kCellSize, 80}), "",
                               looks::kTileFont, looks::kPaper);
    number.bold = true;
    auto& month = ui::AddText(ui::Node(cell.gameObject(), "Month", {0.5f, 0.5f}, {0, -40}, {kCellSize, 56}), "",
                              looks::kSmallFont, looks::kSoft);
    GameObject& solved = Mark(cell.gameObject(), "Solved", kCellMarkSize, kCellMarkIcon, looks::kDoneBadge,
                              &looks::kNodeCheck);
    solved.SetActive(false);
    // The order matters: entry k of `days` belongs to the day k + 1 days ago.
    days.push_back({&number, &month, cell.gameObject().GetComponent<engine::Image>(), &solved});
  }

  // The tab says at a glance whether today's is done: a gold dot while it waits, a check after.
  GameObject& todo = Mark(tab, "Todo", kTabMarkSize / 2, 0, looks::kTodoDot, nullptr);
  GameObject& done = Mark(tab, "Solved", kTabMarkSize, kTabMarkIcon, looks::kDoneBadge, &looks::kNodeCheck);
  // Beside the tab's icon, where a phone's tab has its corner, however wide the tab.
  if (auto* tabRt = tab.GetComponent<RectTransform>()) {
    // The anchors give the share of the canvas the tab spans, so this is half the tab's width on a
    // canvas kCanvasWidth wide. A tab spanning a quarter gets an eighth of kCanvasWidth.
    const float phoneHalf = (tabRt->anchorMax.x - tabRt->anchorMin.x) * engine::kCanvasWidth / 2;
    for (GameObject* mark : {&todo, &done}) {
      auto* rt = mark->GetComponent<RectTransform>();
      // Moving both x anchors to the tab's middle stops the mark from following the right edge
      // when the tab grows wider. The y anchors stay at the top.
      rt->anchorMin.x = rt->anchorMax.x = 0.5f;
      // Adds to the inset Mark has set, so the mark keeps its distance from the corner of a
      // phone-width tab.
      rt->anchoredPosition.x += phoneHalf;
    }
  }
  // Both marks begin hidden, so neither claims a state before the display has chosen one.
  todo.SetActive(false);
  done.SetActive(false);

  // Beside the page rather than on it: the tab's mark is shown before the page ever is.
  DailyDisplay& display = page.scene().CreateObject("DailyDisplay").AddComponent<DailyDisplay>([&](DailyDisplay& d) {
    d.date = &date;
    d.status = &status;
    d.playLabel = &playLabel;
    d.play = &playRt;
    // Remembers the centred place, so that PLAY can return to it after standing beside SHARE.
    d.playAlone = playRt.anchoredPosition;
    // With widths of 520 and 400 and a gap of 40 the pair is 960 wide. PLAY is centred at -220 and
    // ends at 40; SHARE is centred at 280 and begins at 80.
    d.playBeside = {kPlayBesideX, playRt.anchoredPosition.y};
    d.share = &shareRt.gameObject();
    d.streak = &streak;
    d.days = days;
    d.card = &looks::kPuzzleCard;
    d.solvedCard = &looks::kPuzzleCardDone;
    d.solvedColor = looks::kGreen;
    d.waitingColor = looks::kSoft;
    d.tabTodo = &todo;
    d.tabSolved = &done;
  });
  DailyDisplay* shown = &display;
  // Connected last because the button is built before the display it calls.
  shareButton.onClick.Add([shown] { shown->Share(); });
  return display;
}
