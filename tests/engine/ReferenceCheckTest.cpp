// A scene that leaves a required reference empty fails as it is built, naming every such
// reference, instead of crashing later in play.
#include "engine/ReferenceCheck.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace engine;

namespace {

struct Needy : Component {
  GameObject* panel = nullptr;
  std::vector<GameObject*> switches;
  void CheckReferences(ReferenceCheck& check) const override {
    check.Require(panel, "panel");
    check.RequireEach(switches, "switches");
  }
};

class ReferenceCheckTest : public EngineTest {
 protected:
  // Registers the scene and asks for it, no more: the builder runs in the next Frames call, so
  // that is where a failed check throws.
  void Build(bool configured) {
    engine().RegisterScene(0, [configured](Scene& s) {
      GameObject& panel = s.CreateObject("panel");
      s.CreateObject("needy").AddComponent<Needy>([&](Needy& n) {
        if (configured) n.panel = &panel;
        // Unconfigured, the list holds one set entry and one null, so a single empty element must
        // be enough to report it.
        n.switches = {&panel, configured ? &panel : nullptr};
      });
    });
    engine().LoadScene(0);
  }
};

TEST_F(ReferenceCheckTest, AMissingReferenceIsNamedWhenTheSceneIsBuilt) {
#if WORDSPINE_CHECKS
  Build(false);
  try {
    Frames(1);
    FAIL() << "the scene was built without its references";
  } catch (const std::logic_error& e) {
    // Each entry joins the object's name to the label passed to the check. Both appear in one
    // message, so the first gap found must not end the checking.
    EXPECT_STREQ(e.what(), "scene 0 left references unset: needy.panel, needy.switches");
  }
#else
  GTEST_SKIP() << "this build does not check references";
#endif
}

TEST_F(ReferenceCheckTest, AConfiguredSceneRuns) {
  Build(true);
  Frames(2);
  EXPECT_NE(engine().scene()->Find("needy"), nullptr);
}

}  // namespace
