/*
 * Builds three tabs and three pages and checks which page is active and which events are raised,
 * in what order, at the start, on taps and on a direct selection. The scene builder fills the
 * fixture's pointers, so they are usable only after Open. All tabs write to one log, and a test
 * that acts after opening clears it first to drop the event of the starting selection.
 */
#include "screens/TabGroup.h"

#include <gtest/gtest.h>

#include "scenes/UiBuilder.h"
#include "screens/ScreenTest.h"
#include "screens/TabButton.h"

using namespace engine;

namespace {

// Three tabs side by side in a bar, three pages, and a log of the tabs' events.
class TabGroupTest : public ScreenTest {
 protected:
  TabGroup* group = nullptr;
  std::vector<TabButton*> tab;
  std::vector<GameObject*> page;
  std::vector<std::string> events;

  // `order` lists the tabs by sibling position in the order the group's list holds them.
  void Open(std::vector<int> order = {0, 1, 2}) {
    engine().RegisterScene(0, [this, order](Scene& s) {
      // The builder appends, so without clearing, a second load would leave the former scene's
      // pointers in front.
      tab.clear();
      page.clear();
      GameObject& canvas = ui::MakeCanvas(s, "Canvas");
      for (int k = 0; k < 3; ++k) {
        GameObject& p = ui::Fill(canvas, "Page." + std::to_string(k), 0, 200).gameObject();
        p.SetActive(k == order.front());  // the scene shows the first tab's page only
        page.push_back(&p);
      }
      auto& bar = ui::Node(canvas, "Bar", {0, 0}, {540, 100}, {1080, 200});
      group = &bar.gameObject().AddComponent<TabGroup>();
      for (int k = 0; k < 3; ++k) {
        // Centres at 180, 540 and 900 with a width of 360 fill the 1080 of the bar edge to edge.
        auto& rt = ui::Node(bar.gameObject(), "Tab." + std::to_string(k), {0, 0.5f}, {180 + 360.0f * k, 0}, {360, 200});
        ui::AddImage(rt, nullptr);
        auto& t = rt.gameObject().AddComponent<TabButton>([&](TabButton& b) { b.group = group; });
        t.OnSelect.Add([this, k] { events.push_back("select " + std::to_string(k)); });
        t.OnDeselect.Add([this, k] { events.push_back("deselect " + std::to_string(k)); });
        tab.push_back(&t);
      }
      // Only the list follows `order`; the tabs in the bar and the pages keep 0, 1, 2.
      for (int k : order) group->tabButtons.push_back(tab[k]);
      group->tabs = page;
    });
    Load(0);
  }
  std::vector<bool> PagesShown() const {
    std::vector<bool> out;
    for (auto* p : page) out.push_back(p->activeSelf());
    return out;
  }
};

TEST_F(TabGroupTest, StartSelectsTheFirstTab) {
  Open();
  EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(events, (std::vector<std::string>{"select 0"}));
  EXPECT_EQ(group->selectedTabButton(), tab[0]);
}

TEST_F(TabGroupTest, TappingATabSwapsThePagesAndRaisesTheEvents) {
  Open();
  events.clear();
  driver->TapButton("Tab.2");
  EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, true}));
  driver->TapButton("Tab.0");
  EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false, false}));
  // The old tab is told before the new one on each tap: 0 gives way to 2, then 2 to 0.
  EXPECT_EQ(events, (std::vector<std::string>{"deselect 0", "select 2", "deselect 2", "select 0"}));
  EXPECT_EQ(group->selectedTab(), page[0]);
}

TEST_F(TabGroupTest, TheSelectedTabAgainReShowsItsPageAndRaisesBothEvents) {
  Open();
  events.clear();
  group->OnTabSelected(tab[0]);
  EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(events, (std::vector<std::string>{"deselect 0", "select 0"}));
}

TEST_F(TabGroupTest, APageBelongsToTheTabAtItsPlaceAmongSiblingsNotInTheList) {
  Open({2, 0, 1});
  // Tab 2 is first in the list but third in the bar; matching by list place would show page 0.
  EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(events, (std::vector<std::string>{"select 2"}));
}

}  // namespace
