#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "TestSupport.h"
#include "scenes/Scenes.h"

namespace {

using ScenesTest = EngineTest;

// A pack file far beyond any real one (or /dev/zero, which never ends) is refused with a clear
// message instead of being read until memory runs out.
TEST_F(ScenesTest, APackFarBeyondAnyRealSizeIsRefusedWithAClearMessage) {
  const std::string big = dataDir + "/huge-pack.csv";
  {
    std::ofstream(big) << "x";
  }
  std::filesystem::resize_file(big, (8u << 20) + 1);
  for (const std::string& pack : {big, std::string("/dev/zero")}) {
    SceneOptions options;
    options.packResource = pack;
    try {
      RegisterWordspineScenes(engine(), options);
      ADD_FAILURE() << pack << " was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("larger than 8 MiB"), std::string::npos) << e.what();
    }
  }
}

// A pack that breaks a rule is refused at start, or, when its parse waits, by the first scene
// that needs its puzzles: never played. The tutorial's start needs only its count.
TEST_F(ScenesTest, ABrokenPackIsRefusedAtStartOrByTheFirstSceneThatNeedsIt) {
  const std::string broken = dataDir + "/broken.json";
  std::ofstream(broken) << "{\"levelContainers\":[{\"name\":\"1,a\",\"verticalWord\":\"a\",\"crossWords\":"
                           "[{\"word\":\"at\",\"clue\":\"x\",\"index\":1}]}]}";
  auto refused = [](const std::function<void()>& run) {
    try {
      run();
    } catch (const std::runtime_error& e) {
      return std::string(e.what()).find("is not playable") != std::string::npos;
    }
    return false;
  };
  SceneOptions options;
  options.packResource = broken;
  EXPECT_TRUE(refused([&] { RegisterWordspineScenes(engine(), options); }));

  Relaunch();
  options.parsePackAtStart = false;
  RegisterWordspineScenes(engine(), options);
  engine().LoadScene(SceneIndex(SceneId::Launch));
  engine().Step(1.0f / 60);
  EXPECT_EQ(engine().scene()->index(), SceneIndex(SceneId::Launch));
  engine().LoadScene(SceneIndex(SceneId::Menu));
  EXPECT_TRUE(refused([&] { engine().Step(1.0f / 60); }));
}

}  // namespace
