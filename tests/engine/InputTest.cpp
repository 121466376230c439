/*
 * Queues keys and typed text, then checks that anyKeyDown is true for just the frame that takes
 * them up.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/Input.h"

using namespace engine;

namespace {

TEST_F(EngineTest, AnyKeyDownHoldsForTheFrameOfAKeyOrOfTypedTextAlone) {
  Input& in = engine().input();
  struct Case {
    std::vector<KeyPress> keys;
    std::string text;
    bool down;
  };
  const Case cases[] = {
      {{}, "", false},
      {{{Key::Up}}, "", true},
      {{}, "7", true},  // a digit has no Key value
      {{{Key::Letter, 'a'}}, "a", true},
  };
  for (const Case& c : cases) {
    for (auto& k : c.keys) in.QueueKey(k);
    in.QueueText(c.text);
    in.BeginFrame();
    EXPECT_EQ(in.anyKeyDown(), c.down) << c.text;
    // Nothing was queued for this second frame, so the flag must fall and cannot carry over into
    // the next case.
    in.BeginFrame();
    EXPECT_FALSE(in.anyKeyDown()) << "only for its own frame: " << c.text;
  }
}

}  // namespace
