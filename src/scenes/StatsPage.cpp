/*
 * Builds the statistics page once, with zeros, blank labels and minimal bars in place, and hands
 * StatsDisplay pointers to the texts and images. The component goes on the page first and its
 * pointers are filled in as the cards, the power-up slots and the chart are made, so it is
 * complete only when BuildStatsPage returns. The layout runs down the page: three rows of count
 * cards, the power-up card, then a chart stretched over the height that remains.
 */
#include "scenes/StatsPage.h"

#include <string>

#include "core/PowerUps.h"
#include "scenes/BoardLooks.h"
#include "scenes/Layout.h"
#include "scenes/MenuLooks.h"
#include "scenes/ScreenLooks.h"
#include "scenes/UiBuilder.h"
#include "screens/StatsDisplay.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// Laid out from the page's top; the chart takes what the screen's height leaves below the cards.
constexpr float kPageTop = layout::kHeaderHeight + looks::kSpaceM;
// Two columns share the width between the screen margins, with one kSpaceM between them.
constexpr float kCardWidth = (engine::kCanvasWidth - 2 * looks::kScreenMargin - looks::kSpaceM) / 2;
constexpr float kWideCardWidth = engine::kCanvasWidth - 2 * looks::kScreenMargin;
constexpr float kCardHeight = 210, kCardPitch = kCardHeight + looks::kSpaceM;
constexpr float kCaptionHeight = 60, kNumberHeight = 110;
constexpr float kPowerUpIconSize = 100, kPowerUpCountWidth = 120;
constexpr float kPowerUpCardHeight = 2 * looks::kSpaceM + kCaptionHeight + looks::kSpaceS + kPowerUpIconSize;
constexpr float kWeekdayHeight = 60, kBarWidth = 44, kEmptyBarHeight = 8;
// The scale's numbers stand in a gutter left of the bars; its lines are this thick.
constexpr float kScaleWidth = 100, kGridHeight = 4;
constexpr const char* kEmptyChartText = "Solve a row and it shows here";

engine::Image& Picture(RectTransform& rt, const engine::Sprite& sprite) {
  auto& image = ui::AddImage(rt, &sprite);
  image.raycastTarget = false;
  return image;
}

// A card hung `top` below the page's top, centred at `x` from the page's middle.
RectTransform& Card(GameObject& page, const std::string& name, float x, float top, float width, float height) {
  auto& rt = ui::Node(page, name, {0.5f, 1}, {x, -top - height / 2}, {width, height});
  Picture(rt, looks::kStatsCard);
  return rt;
}

// The small capitals at a card's top.
engine::Text& Caption(GameObject& card, const std::string& text, float width, engine::TextAlign align) {
  auto& rt = ui::Node(card, "Caption", {0.5f, 1}, {0, -looks::kSpaceM - kCaptionHeight / 2}, {width, kCaptionHeight});
  auto& label = ui::AddText(rt, text, looks::kSmallFont, looks::kSoft, align);
  label.bold = true;
  return label;
}

// A card of one count: its caption and, below it, the number.
engine::Text& CountCard(GameObject& page, const std::string& name, const std::string& caption, int column, int row,
                        engine::Color numberColor) {
  // A column's centre lies half a card and half a gap from the middle, so the facing edges end at
  // -kSpaceM / 2 and kSpaceM / 2. `row` counts from 0 at kPageTop.
  float x = (column == 0 ? -1 : 1) * (kCardWidth + looks::kSpaceM) / 2;
  GameObject& card = Card(page, name, x, kPageTop + row * kCardPitch, kCardWidth, kCardHeight).gameObject();
  Caption(card, caption, kCardWidth - 2 * looks::kLabelInset, engine::TextAlign::Center);
  auto& rt = ui::Node(card, "Number", {0.5f, 0}, {0, looks::kSpaceS + kNumberHeight / 2},
                      {kCardWidth - 2 * looks::kLabelInset, kNumberHeight});
  auto& number = ui::AddText(rt, "0", looks::kHeadingFont, numberColor);
  number.bold = true;
  return number;
}

}  // namespace

StatsDisplay& BuildStatsPage(GameObject& page) {
  ui::Header header = ui::MakeHeader(page, "STATS", /*withHome=*/false);
  header.bar->gameObject().name = "StatsHeading";

  StatsDisplay& display = page.AddComponent<StatsDisplay>([](StatsDisplay& d) {
    d.emptyBar = kEmptyBarHeight;
    d.barSprite = &looks::kStatsBar;
    d.todaySprite = &looks::kStatsBarToday;
    d.emptySprite = &looks::kStatsBarEmpty;
  });
  display.currentStreak = &CountCard(page, "Stat.CurrentStreak", "Current streak", 0, 0, looks::kGold);
  display.bestStreak = &CountCard(page, "Stat.BestStreak", "Best streak", 1, 0, looks::kGold);
  display.puzzlesSolved = &CountCard(page, "Stat.PuzzlesSolved", "Puzzles solved", 0, 1, looks::kPaper);
  display.dailySolved = &CountCard(page, "Stat.DailySolved", "Daily puzzles", 1, 1, looks::kPaper);
  display.rowsSolved = &CountCard(page, "Stat.RowsSolved", "Rows solved", 0, 2, looks::kPaper);
  display.wrongRows = &CountCard(page, "Stat.WrongRows", "Wrong rows", 1, 2, looks::kPaper);

  // The power-ups, each its game screen icon and how often it was used, in the table's order.
  float top = kPageTop + 3 * kCardPitch - looks::kSpaceM + looks::kSpaceL;
  GameObject& powerCard = Card(page, "Stat.PowerUps", 0, top, kWideCardWidth, kPowerUpCardHeight).gameObject();
  Caption(powerCard, "Power-ups used", kWideCardWidth - 2 * looks::kLabelInset, engine::TextAlign::Center);
  const auto& kinds = PowerUps();
  const float cell = (kWideCardWidth - 2 * looks::kSpaceM) / static_cast<float>(kinds.size());
  const float cellY = looks::kSpaceM + kPowerUpIconSize / 2;
  for (size_t k = 0; k < kinds.size(); ++k) {
    // Slots are anchored to the card's middle, so this starts at the card's left edge, passes the
    // padding and stops at the centre of cell k.
    float centre = -kWideCardWidth / 2 + looks::kSpaceM + cell * (static_cast<float>(k) + 0.5f);
    auto& slot = ui::Node(powerCard, std::string("PowerUp.") + kinds[k].key, {0.5f, 0}, {centre, cellY},
                          {cell, kPowerUpIconSize});
    // Icon, gap and count are centred in the slot as one group, 220 + kSpaceS wide. The icon's
    // centre comes to -60 - kSpaceS / 2 and the count's to 50 + kSpaceS / 2.
    float iconX = -(kPowerUpIconSize + looks::kSpaceS + kPowerUpCountWidth) / 2 + kPowerUpIconSize / 2;
    Picture(ui::Node(slot.gameObject(), "Icon", {0.5f, 0.5f}, {iconX, 0}, {kPowerUpIconSize, kPowerUpIconSize}),
            looks::PowerUpIcon(kinds[k]));
    auto& countRt = ui::Node(slot.gameObject(), "Count", {0.5f, 0.5f},
                             {iconX + kPowerUpIconSize / 2 + looks::kSpaceS + kPowerUpCountWidth / 2, 0},
                             {kPowerUpCountWidth, kPowerUpIconSize});
    auto& count = ui::AddText(countRt, "0", looks::kBodyFont, looks::kPaper, engine::TextAlign::Left);
    count.bold = true;
    // Filed under the slot of the power-up's id, not under k, so the order on screen does not have
    // to match the order of storage.
    display.powerUpsUsed[Slot(kinds[k].id)] = &count;
  }

  // Rows solved per day, today last and in its own colour, the weekday's initial under each bar.
  top += kPowerUpCardHeight + looks::kSpaceL;
  // The arguments are insets in the order left, bottom, right, top, so a taller screen gives a
  // taller chart.
  auto& chartRt = ui::Fill(page, "Stat.Chart", looks::kScreenMargin, looks::kSpaceL, looks::kScreenMargin, top);
  Picture(chartRt, looks::kStatsPanel);
  GameObject& chart = chartRt.gameObject();
  const float inner = kWideCardWidth - 2 * looks::kLabelInset;
  // The day count is written out in this text and has to change together with
  // StatsDisplay::kChartDays.
  Caption(chart, "Rows solved, last 14 days", inner, engine::TextAlign::Left);
  auto& todayRt = ui::Node(chart, "Today", {0.5f, 1}, {0, -looks::kSpaceM - kCaptionHeight / 2}, {inner, kCaptionHeight});
  display.rowsToday = &ui::AddText(todayRt, "", looks::kSmallFont, looks::kGold, engine::TextAlign::Right);
  display.rowsToday->bold = true;
  // The plot's distance from the panel's bottom: the weekday initials stand in the band below it,
  // the bars on it.
  const float floor = looks::kSpaceM + kWeekdayHeight + looks::kSpaceXs;
  const float plotLeft = looks::kSpaceM + kScaleWidth;
  auto& plot =
      ui::Fill(chart, "Plot", plotLeft, floor, looks::kSpaceM, looks::kSpaceM + kCaptionHeight + looks::kSpaceS);
  display.plot = &plot;
  // The scale's top and middle lines, behind the bars, each with its number in the gutter.
  auto scaleLine = [&](const std::string& name, float height) -> engine::Text& {
    auto& line = ui::Node(plot.gameObject(), "Line." + name, {0.5f, height}, {0, 0}, {0, kGridHeight});
    // With the side anchors on the plot's edges, the width of 0 given above means exactly as wide
    // as the plot.
    line.anchorMin.x = 0;
    line.anchorMax.x = 1;
    Picture(line, looks::kStatsGrid);
    auto& numberRt = ui::Node(plot.gameObject(), "Scale." + name, {0, height},
                              {-kScaleWidth / 2 - looks::kSpaceXs, 0}, {kScaleWidth - looks::kSpaceXs, kWeekdayHeight});
    return ui::AddText(numberRt, "", looks::kSmallFont, looks::kSoft, engine::TextAlign::Right);
  };
  display.scaleTop = &scaleLine("Top", 1);
  display.scaleMiddle = &scaleLine("Middle", 0.5f);
  // The plot's width divided by the days. It repeats the insets given to Plot, plotLeft on the
  // left and kSpaceM on the right, so changing those without this would put the bars out of step
  // with the plot.
  const float pitch = (kWideCardWidth - 2 * looks::kSpaceM - kScaleWidth) / StatsDisplay::kChartDays;
  for (int k = 0; k < StatsDisplay::kChartDays; ++k) {
    float x = pitch * (static_cast<float>(k) + 0.5f);
    auto& bar = ui::Node(plot.gameObject(), "Bar." + std::to_string(k), {0, 0}, {x, 0}, {kBarWidth, kEmptyBarHeight});
    // With the pivot at its foot, a bar given a new height grows upwards from the floor instead of
    // both ways.
    bar.pivot = {0.5f, 0};
    display.bars[k] = &Picture(bar, looks::kStatsBarEmpty);
    // A child of the chart, since it lies below the plot; adding plotLeft brings it back under its
    // bar.
    auto& dayRt = ui::Node(chart, "Weekday." + std::to_string(k), {0, 0},
                           {plotLeft + x, looks::kSpaceM + kWeekdayHeight / 2}, {pitch, kWeekdayHeight});
    display.weekdays[k] = &ui::AddText(dayRt, "", looks::kSmallFont, looks::kSoft);
  }
  auto& empty = ui::Fill(plot.gameObject(), "Empty", 0, looks::kSpaceL, 0, looks::kSpaceL);
  ui::AddText(empty, kEmptyChartText, looks::kSmallFont, looks::kSoft);
  display.emptyNote = &empty.gameObject();
  display.weekdayColor = looks::kSoft;
  display.todayColor = looks::kGold;
  return display;
}
