#include "driver/RunHeadless.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "core/StoredPreferences.h"
#include "driver/Monkey.h"
#include "engine/ScratchFolder.h"
#include "scenes/Scenes.h"

int RunHeadless(const GameOptions& options, const HeadlessDriver::PlatformMaker& make) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (!options.script.empty() && options.script != "-") {
    file.open(options.script);
    if (!file) {
      std::cerr << "wordspine: cannot read script " << options.script << "\n";
      return 2;
    }
    in = &file;
  }
  bool monkeying = options.monkeyEvents.has_value();
  uint64_t seed = options.seed.value_or(1);
  try {
    // A monkey never plays in the player's own folder unless it is told to.
    std::optional<engine::ScratchFolder> scratch;
    std::string dataDir = options.dataDir;
    if (monkeying && dataDir.empty()) dataDir = scratch.emplace().path().string();
    std::unique_ptr<engine::Platform> platform = make(dataDir);
    if (options.date) platform->PinWallClock(options.PinnedClock(platform->WallTime().utcOffsetMinutes));
    engine::Engine engine(engine::EngineConfig{*platform, WORDSPINE_ASSETS_DIR, seed});
    engine.logger().developerLines = options.verbose;
    // The monkey's report is its output: a million events of developer lines would bury it.
    if (monkeying) engine.logger().SetSink([](const std::string&) {});
    SceneOptions scenes;
    if (!options.pack.empty()) scenes.packResource = options.pack;
    RegisterWordspineScenes(engine, scenes);
    if (options.puzzle) engine.prefs().SetInt(pref::PuzzleIndex, *options.puzzle);
    HeadlessDriver driver(engine);
    driver.SetScreenSize(options.width, options.height);
    engine.LoadScene(SceneIndex(options.scene));
    driver.Frames(1);
    if (monkeying) {
      Monkey monkey(engine, driver, seed);
      monkey.Run(*options.monkeyEvents);
      if (!engine.quitting()) engine.Quit();
      monkey.CheckFiles();  // what quitting wrote must read back too
      for (auto& failure : monkey.report().failures) std::cerr << "wordspine: invariant failed at " << failure << "\n";
      std::cout << monkey.SummaryLine() << std::endl;
      return monkey.report().invariantFailures == 0 ? 0 : 1;
    }
    int status = driver.RunScript(*in, std::cout, std::cerr);
    if (!engine.quitting()) engine.Quit();  // the end of the script ends the game as quitting does
    return status;
  } catch (const std::exception& e) {
    std::cerr << "wordspine: " << e.what() << "\n";
    return 1;
  }
}
