// The window repaints only when the frame's draw list changed, so every change a player could see
// must change the list, and frames where nothing moved must leave it equal.
#include "frontend/sdl/DrawList.h"

#include <gtest/gtest.h>

#include "frontend/sdl/DemoScene.h"
#include "frontend/sdl/SceneRenderer.h"

using namespace rendertest;

namespace {

// Builds draw lists from the engine's scene and compares them with ==, then tests the renderer
// that decides by such a comparison. Build540 gives a fresh list on each call, so two calls around
// a change show whether the change reached the list. SceneRenderer is tested through a run of
// calls instead, as the answer of DrawIfChanged depends on what that renderer painted before.
class DrawListTest : public RenderTest {
 protected:
  sdlfront::DrawList Build540() {
    sdlfront::DrawList list;
    list.Build(engine(), 540, 960);
    return list;
  }
};

// The name must exist in the scene, since the pointer from Find is dereferenced at once. Part
// needs the component to be there too.
GameObject& Named(engine::Scene& scene, const std::string& name) { return *scene.Find(name); }
template <class T>
T& Part(engine::Scene& scene, const std::string& name) { return *Named(scene, name).GetComponent<T>(); }

TEST_F(DrawListTest, FramesWhereNothingMovedGiveEqualLists) {
  Build(BuildDemo);
  sdlfront::DrawList before = Build540();
  EXPECT_FALSE(before.commands().empty());
  // Ten frames go by so that a value that moves with time, if it got into the list, would show as
  // a difference.
  Frames(10);
  EXPECT_TRUE(Build540() == before);
  sdlfront::DrawList other;
  other.Build(engine(), 600, 800);
  EXPECT_FALSE(other == before);  // a resized window paints anew
}

TEST_F(DrawListTest, EveryVisibleChangeChangesTheList) {
  struct Case {
    const char* what;
    std::function<void(engine::Scene&)> change;
  };
  const Case cases[] = {
      {"a tile moves a little", [](engine::Scene& s) { Named(s, "sprite").localPosition.x += 0.001f; }},
      {"a tile is tinted", [](engine::Scene& s) { Part<engine::SpriteRenderer>(s, "sprite").color = demo::kGold; }},
      {"a tile grows", [](engine::Scene& s) { Named(s, "sprite").localScale = {1.1f, 1.1f, 1}; }},
      {"a letter changes", [](engine::Scene& s) { Part<engine::Text>(s, "sprite").text = "x"; }},
      {"a label changes", [](engine::Scene& s) { Part<engine::Text>(s, "title").text = "puzzle 8"; }},
      {"a switch flips", [](engine::Scene& s) { Part<engine::Toggle>(s, "sound").SetIsOnWithoutNotify(false); }},
      {"a button is disabled", [](engine::Scene& s) { Part<engine::Button>(s, "play").interactable = false; }},
      {"a key is highlighted", [](engine::Scene& s) { Named(s, "play").AddComponent<engine::Animator>().SetBool("Sellected", true); }},
      {"a panel hides", [](engine::Scene& s) { Named(s, "clue").SetActive(false); }},
      {"a hidden image shows", [](engine::Scene& s) { Named(s, "hidden").SetActive(true); }},
      {"a bar fills", [](engine::Scene& s) { Part<engine::Image>(s, "clue").fillAmount = 0.5f; }},
      {"a segment turns", [](engine::Scene& s) { Named(s, "clue").localRotationZ = 3; }},
      {"the content scrolls", [](engine::Scene& s) { Part<engine::ScrollRect>(s, "scroll").SetVerticalNormalizedPosition(0.5f); }},
      {"the camera zooms", [](engine::Scene&) { engine::Camera::main()->orthographicSize = 5.5f; }},
      {"the camera glides", [](engine::Scene&) { engine::Camera::main()->gameObject().localPosition.y = -1; }},
      {"the background changes", [](engine::Scene&) { engine::Camera::main()->background = demo::kStrip; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an untouched demo scene. A change left over from the row before would
    // be in both lists.
    Relaunch();
    Build(BuildDemo);
    sdlfront::DrawList before = Build540();
    c.change(*engine().scene());
    // No frame runs between the change and this build, so the list must read the new state
    // straight from the scene.
    EXPECT_FALSE(Build540() == before);
  }
}

TEST_F(DrawListTest, TheRendererSkipsUnchangedFramesButPaintsChangedOnes) {
  Build(BuildDemo);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    // The inner scope ends the SceneRenderer's life before the SDL renderer it draws with is
    // destroyed, and the surface under that goes last.
    sdlfront::SceneRenderer scene(renderer);
    // This renderer has painted nothing yet, so there is no earlier list to match.
    EXPECT_TRUE(scene.DrawIfChanged(engine()));
    Frames(3);
    EXPECT_FALSE(scene.DrawIfChanged(engine()));
    EXPECT_FALSE(scene.DrawIfChanged(engine()));
    Named(*engine().scene(), "sound").GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
    EXPECT_TRUE(scene.DrawIfChanged(engine()));
    EXPECT_FALSE(scene.DrawIfChanged(engine()));
    scene.Draw(engine());  // asked to paint (an exposed window): paints whatever the list
    // Draw must remember the list it painted, or this call would paint the same picture again.
    EXPECT_FALSE(scene.DrawIfChanged(engine()));
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
