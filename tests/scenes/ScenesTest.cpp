#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

}  // namespace
