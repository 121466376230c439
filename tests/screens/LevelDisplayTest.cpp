/*
 * Checks how the strip turns a level number into a block of five entries, with a highlight and the
 * bonus and boss markers. The fixture builds a bare strip of text and image pairs and hands it to
 * the component. The tests then call SetUp with different numbers on that one strip and read the
 * result back through Numbers and Selected.
 */
#include "screens/LevelDisplay.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"

using namespace engine;

namespace {

class LevelDisplayTest : public EngineTest {
 protected:
  LevelDisplay* strip = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    engine().RegisterScene(0, [this](Scene& s) {
      GameObject& root = s.CreateObject("Strip");
      std::vector<Display> entries;
      for (int j = 0; j < 5; ++j) {
        GameObject& entry = s.CreateObject("Entry", &root);
        auto& background = entry.AddComponent<Image>();
        auto& text = s.CreateObject("Number", &entry).AddComponent<engine::Text>();
        entries.push_back({&text, &background});
      }
      GameObject& bonus = s.CreateObject("Bonus", &root);
      GameObject& boss = s.CreateObject("Boss", &root);
      // Boss starts hidden and Bonus starts shown, so the first SetUp has to change a marker to
      // meet either expectation.
      boss.SetActive(false);
      strip = &root.AddComponent<LevelDisplay>([&](LevelDisplay& d) {
        d.displays = entries;
        d.bonus = &bonus;
        d.Boss = &boss;
      });
    });
    engine().LoadScene(0);
    Frames(1);
  }
  // Folds text and visibility into one list: an entry whose text object is switched off reads "-",
  // whatever number it holds.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> out;
    for (auto& d : strip->displays) out.push_back(d.text->gameObject().activeSelf() ? d.text->text : "-");
    return out;
  }
  // The highlight is known by its scale: the index of an entry whose background is not at 1, or -1
  // when none is enlarged.
  int Selected() const {
    int selected = -1;
    for (size_t j = 0; j < strip->displays.size(); ++j)
      if (strip->displays[j].background->gameObject().localScale.x != 1.0f) selected = static_cast<int>(j);
    return selected;
  }
};

TEST_F(LevelDisplayTest, LaysOutTheBlockOfTheCurrentNumberWithItsMarkers) {
  struct Case {
    int level;
    std::vector<std::string> shown;  // "-" where a marker stands in for the number
    int selected;
    bool bonus;
  };
  // Level 7 falls in the block 6 to 10 at index 1, and 10 closes that block at index 4. Level 0
  // shows the first block with nothing selected.
  for (auto& c : std::vector<Case>{{7, {"6", "7", "-", "9", "-"}, 1, true},
                                   {5, {"1", "2", "3", "4", "-"}, 4, false},
                                   {0, {"1", "2", "3", "4", "-"}, -1, false},
                                   {10, {"6", "7", "-", "9", "-"}, 4, true},
                                   {11, {"11", "12", "13", "14", "-"}, 0, false},
                                   {18, {"16", "17", "-", "19", "-"}, 2, true}}) {
    // The strip is reused, so each call must also undo the markers and highlight of the case
    // before.
    strip->SetUp(c.level);
    EXPECT_EQ(Numbers(), c.shown) << c.level;
    // The numbers are read at once, but the highlight is given a tenth of a second to appear.
    RunFor(0.1);
    EXPECT_EQ(Selected(), c.selected) << c.level;
    if (c.selected >= 0) {
      EXPECT_FLOAT_EQ(strip->displays[c.selected].background->gameObject().localScale.x, 1.2f) << c.level;
    }
    EXPECT_EQ(strip->bonus->activeSelf(), c.bonus) << c.level;
    EXPECT_TRUE(strip->Boss->activeSelf()) << c.level;
  }
  // The hidden numbers still hold their values.
  strip->SetUp(7);
  EXPECT_EQ(strip->displays[2].text->text, "8");
  EXPECT_EQ(strip->displays[4].text->text, "10");
}

}  // namespace
