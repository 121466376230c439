#include <gtest/gtest.h>

#include "GameFixture.h"
#include "input/CameraController.h"
#include "input/CameraScroll.h"
#include "engine/Ui.h"

namespace {

// Rows whose tile centres span x -3..5 and y 0..10 at depth 0, framed with border 2.
class CameraBoxTest : public EngineTest {
 protected:
  CameraController* con = nullptr;
  CameraScroll* scroll = nullptr;
  engine::Camera* camera = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    engine().RegisterScene(2, [this](engine::Scene& s) {
      auto& camObj = s.CreateObject("cam");
      camObj.localPosition = {0, 0, -10};
      camera = &camObj.AddComponent<engine::Camera>([](engine::Camera& c) { c.isMain = true; });
      con = &camObj.AddComponent<CameraController>([this](CameraController& c) {
        c.border = 2;
        c._camera = camera;
      });
      scroll = &camObj.AddComponent<CameraScroll>([this](CameraScroll& c) { c.con = con; });
      s.CreateObject("words").AddComponent<WordManager>();
      auto row = [&](const std::string& word, engine::Vector3 at) {
        WordScript& w = RowTemplate()(s, nullptr);
        w._spaceing = 1;
        w.SetUp(CrossWord(word, "", 0), 0, 0);
        w.gameObject().localPosition = at;
        WordManager::Instance()->OnWordSpawned(&w);
      };
      row("abcdefghi", {-3, 0, 0});  // x -3 .. 5
      row("z", {0, 10, 0});
    });
    engine().LoadScene(2);
    Frames(1);
    RunFor(1.0);
  }
  float camY() { return camera->gameObject().position().y; }
};

TEST_F(CameraBoxTest, FramingFitsTheWidthCentresTheBoxAndCapsTheTop) {
  EXPECT_EQ(con->bound.min(), (engine::Vector3{-3, 0, -10}));
  EXPECT_EQ(con->bound.max(), (engine::Vector3{5, 10, 0}));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
  EXPECT_EQ(camera->gameObject().position(), (engine::Vector3{1, 5, -5}));
  EXPECT_FLOAT_EQ(con->cap, 4);
}

TEST_F(CameraBoxTest, GlidesStopAtTheBottomAndAtTheCap) {
  for (auto [row, expected] : {std::pair{8.0f, 2.0f}, {1.0f, 0.0f}, {12.0f, 4.0f}}) {
    scroll->AdjustToWord(row);
    RunFor(0.56);
    EXPECT_FLOAT_EQ(camY(), expected) << row;
  }
}

TEST_F(CameraBoxTest, ZoomOutShowsTheWholeBoard) {
  con->ZoomOut();
  RunFor(0.51);
  EXPECT_FLOAT_EQ(camY(), 0);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 14.5f);
}

TEST_F(CameraBoxTest, DragsFollowTheFingerWithinTheLimits) {
  HeadlessDriver driver(engine());
  float unitsPerWorld = engine::kCanvasHeight / (2 * camera->orthographicSize);
  // Finger up by two world units: the camera goes down by two.
  camera->gameObject().SetPosition({1, 3.5f, -5});
  driver.Drag({540, 900}, {540, 900 + 2 * unitsPerWorld}, 0.5);
  EXPECT_NEAR(camY(), 1.5f, 1e-3);
  EXPECT_FALSE(scroll->IsScrolling);  // reset once no finger touches
  // A drag that would take it below 0 leaves it where it is; from -1 too (inside the snap range).
  camera->gameObject().SetPosition({1, 0.2f, -5});
  driver.Drag({540, 900}, {540, 900 + 2 * unitsPerWorld}, 0.1);
  EXPECT_NEAR(camY(), 0.2f, 1e-3);
  camera->gameObject().SetPosition({1, -1, -5});
  driver.Drag({540, 900}, {540, 900 + unitsPerWorld}, 0.1);
  EXPECT_NEAR(camY(), -1, 1e-3);
  camera->gameObject().SetPosition({1, -3, -5});  // below the snap range: snapped to bottom - 2
  driver.Drag({540, 900}, {540, 900 + unitsPerWorld}, 0.1);
  EXPECT_NEAR(camY(), -2, 1e-3);
}

}  // namespace
