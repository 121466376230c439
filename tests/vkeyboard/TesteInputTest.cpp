/*
 * Checks that the component makes its label the manager's selected text, appends typed text to it
 * when the manager notifies, and stops listening once disabled or destroyed.
 */
#include "vkeyboard/TesteInput.h"

#include <gtest/gtest.h>

#include "KitFixture.h"

namespace {

class TesteInputTest : public KitTest {
 protected:
  TesteInput* teste = nullptr;
  void OpenWithTeste() {
    Open({"a"}, "", [this](engine::Scene& s) {
      teste = &s.CreateObject("teste").AddComponent<TesteInput>([this](TesteInput& t) { t.write = field; });
    });
  }
};

TEST_F(TesteInputTest, ItSelectsItsLabelAndWriteInputStringAppendsTwiceWhereTheEventAppendsOnce) {
  OpenWithTeste();
  EXPECT_EQ(manager->currentSelectText, field);
  manager->writeInputString(*keys[0]);
  // One "a" comes from the manager writing to the selected field and one from the listener; the
  // event call below adds only the listener's.
  EXPECT_EQ(field->text, "aa");
  manager->writeInputStringEvent(*keys[0]);
  EXPECT_EQ(field->text, "aaa");
}

TEST_F(TesteInputTest, DisabledOrDestroyedItNoLongerListens) {
  OpenWithTeste();
  teste->gameObject().SetActive(false);
  manager->writeInputStringEvent("a");
  EXPECT_EQ(field->text, "");

  OpenWithTeste();
  engine().scene()->Destroy(teste->gameObject());
  Frames(1);
  EXPECT_EQ(manager->eventWriteInputString.Count(), 0u);
}

}  // namespace
