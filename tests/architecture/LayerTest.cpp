// The layers only look down: the engine knows no game folder; the game's folders know no scenes,
// driver or front end; the scenes know no driver or front end; the driver knows no front end; the
// SDL front end knows only the engine; and only the SDL front end includes SDL, fontconfig or
// emscripten headers. Checked over every #include line of src/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kGame = {"core", "content", "board", "input", "screens", "feedback", "vkeyboard"};

// The layer of a source file or of an included header, by its folder under src/.
std::string LayerOf(const std::string& folder) {
  if (kGame.count(folder)) return "game";
  if (folder == "frontend") return "frontend";
  return folder;  // engine, scenes, driver, or something new
}

// What each layer may include; "platform" stands for the SDL, fontconfig and emscripten headers.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"engine", {"engine"}},
    {"game", {"engine", "game"}},
    {"scenes", {"engine", "game", "scenes"}},
    {"driver", {"engine", "game", "scenes", "driver"}},
    {"frontend", {"engine", "frontend", "platform"}},
};

// Every include under `src` that reaches above its layer, as "file:line: header".
std::vector<std::string> Violations(const fs::path& src) {
  static const std::regex quoted(R"(^\s*#\s*include\s*"([a-z]+)/[^"]*")");
  static const std::regex angled(R"(^\s*#\s*include\s*<((SDL[^>]*)|(fontconfig/[^>]*)|(emscripten[^>]*))>)");
  std::vector<std::string> found;
  for (auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    std::string relative = fs::relative(entry.path(), src).generic_string();
    std::string layer = LayerOf(relative.substr(0, relative.find('/')));
    auto allowed = kAllowed.find(layer);
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      std::string target;
      if (std::regex_search(line, m, quoted)) target = LayerOf(m[1]);
      else if (std::regex_search(line, m, angled)) target = "platform";
      else continue;
      if (allowed == kAllowed.end() || !allowed->second.count(target))
        found.push_back(relative + ":" + std::to_string(number) + ": " + line);
    }
  }
  return found;
}

TEST(LayerTest, NoSourceFileIncludesALayerAboveIt) {
  std::vector<std::string> found = Violations(fs::path(WORDSPINE_SOURCE_DIR) / "src");
  std::string list;
  for (auto& v : found) list += "\n  " + v;
  EXPECT_TRUE(found.empty()) << "includes that reach up a layer:" << list;
}

TEST(LayerTest, EachKindOfReachUpwardIsCaught) {
  engine::ScratchFolder tree;
  const fs::path src = tree.path();
  const std::vector<std::pair<std::string, std::string>> files = {
      {"engine/Fine.h", "#include \"engine/Math.h\"\n#include <vector>\n"},
      {"engine/Up.cpp", "#include \"core/GameManager.h\"\n"},
      {"board/Up.cpp", "#include \"scenes/GameScene.h\"\n"},
      {"screens/Sdl.cpp", "#include <SDL.h>\n"},
      {"input/Front.h", "  #include \"frontend/sdl/EventTranslator.h\"\n"},
      {"scenes/Drive.cpp", "#include \"driver/HeadlessDriver.h\"\n"},
      {"driver/Front.cpp", "#include \"frontend/sdl/SdlPlatform.h\"\n"},
      {"frontend/sdl/Game.cpp", "#include \"scenes/Scenes.h\"\n#include <SDL_ttf.h>\n#include \"engine/Engine.h\"\n"},
      {"engine/Web.cpp", "#include <emscripten.h>\n"},
  };
  for (auto& [name, text] : files) {
    fs::create_directories((src / name).parent_path());
    std::ofstream(src / name) << text;
  }
  std::vector<std::string> found = Violations(src);
  std::set<std::string> flagged;
  for (auto& v : found) flagged.insert(v.substr(0, v.find(':')));
  EXPECT_EQ(flagged, (std::set<std::string>{"engine/Up.cpp", "board/Up.cpp", "screens/Sdl.cpp", "input/Front.h",
                                                "scenes/Drive.cpp", "driver/Front.cpp", "frontend/sdl/Game.cpp",
                                                "engine/Web.cpp"}));
  EXPECT_EQ(found.size(), 8u);  // the front end's SDL and engine includes are its own
}

}  // namespace
