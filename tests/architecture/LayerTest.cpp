// The layers as cmake/Layers.cmake lists them, held over every #include of src/ and app/ in every
// form ("x/y.h", <x/y.h>, "../x/y.h", "y.h" beside the including file): a file reaches only its
// own folder and the folders its list names, core reads of content only the puzzle's data types,
// only the folders whose list says "platform" include SDL, fontconfig or emscripten headers, and
// the lists run one way, so no two folders include each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

struct Layers {
  // Folder -> the folders it may include besides its own ("platform": SDL, fontconfig, emscripten).
  std::map<std::string, std::set<std::string>> allowed;
  // "folder/other" -> the only headers of `other` that `folder` may include.
  std::map<std::string, std::set<std::string>> only;
};

Layers ReadLayers(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  static const std::regex set(R"(set\(WORDSPINE_LAYER_(\w+)([^)]*)\))");
  Layers layers;
  for (std::sregex_iterator m(all.begin(), all.end(), set), end; m != end; ++m) {
    std::istringstream words((*m)[2].str());
    std::set<std::string> listed;
    for (std::string w; words >> w;) listed.insert(w);
    const std::string name = (*m)[1];
    const size_t from = name.find("_FROM_");
    if (from == std::string::npos) layers.allowed[name] = listed;
    else layers.only[name.substr(0, from) + "/" + name.substr(from + 6)] = listed;
  }
  return layers;
}

// Where an include lands: a folder of the tree and the header's path in it, "platform", "" for a
// library header, or "outside" for a path that leaves src/ and app/.
struct Target {
  std::string folder, header;
};

// The folder of a path under `tree` (which holds src/ and app/), "outside" when it is in neither.
Target Place(const fs::path& tree, const fs::path& path) {
  const std::string relative = path.lexically_normal().lexically_relative(tree).generic_string();
  auto cut = [](const std::string& s) {
    const size_t slash = s.find('/');
    return slash == std::string::npos ? Target{"", s} : Target{s.substr(0, slash), s.substr(slash + 1)};
  };
  Target top = cut(relative);
  if (top.folder == "app") return {"app", top.header};
  if (top.folder == "src") return cut(top.header);
  return {"outside", relative};
}

Target Resolve(const fs::path& tree, const fs::path& includer, bool quoted, const std::string& path) {
  // As the compiler does: a quoted name beside the including file first, then the include roots.
  if (quoted) {
    const fs::path beside = includer.parent_path() / path;
    if (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0 || fs::exists(beside)) return Place(tree, beside);
  }
  static const std::regex platform(R"(^(SDL|fontconfig/|emscripten))");
  if (std::regex_search(path, platform)) return {"platform", path};
  const size_t slash = path.find('/');
  if (slash != std::string::npos && fs::is_directory(tree / "src" / path.substr(0, slash)))
    return {path.substr(0, slash), path.substr(slash + 1)};
  // A quoted name found nowhere beside its file could only come from a folder put on the path.
  if (quoted && slash == std::string::npos) return {"outside", path};
  return {};
}

// The folder a source file belongs to: its first folder under src/, or app.
std::string FolderOf(const fs::path& tree, const fs::path& file) { return Place(tree, file).folder; }

// Every include under `tree`'s src/ and app/ that its folder's list does not allow, as
// "file:line: include".
std::vector<std::string> Violations(const fs::path& tree, const Layers& layers) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::string> found;
  for (const char* root : {"src", "app"}) {
    if (!fs::exists(tree / root)) continue;
    for (auto& entry : fs::recursive_directory_iterator(tree / root)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const std::string own = FolderOf(tree, entry.path());
      auto allowed = layers.allowed.find(own);
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const Target t = Resolve(tree, entry.path(), m[1] == "\"", m[2]);
        if (t.folder.empty() || t.folder == own) continue;
        bool ok = allowed != layers.allowed.end() && allowed->second.count(t.folder);
        if (auto only = layers.only.find(own + "/" + t.folder); ok && only != layers.only.end())
          ok = only->second.count(t.header) > 0;
        if (!ok)
          found.push_back(entry.path().lexically_relative(tree).generic_string() + ":" + std::to_string(number) +
                          ": " + line);
      }
    }
  }
  return found;
}

const fs::path kSource = WORDSPINE_SOURCE_DIR;

Layers TheLayers() { return ReadLayers(kSource / "cmake" / "Layers.cmake"); }

TEST(LayerTest, NoIncludeReachesBeyondItsFoldersList) {
  std::string list;
  for (auto& v : Violations(kSource, TheLayers())) list += "\n  " + v;
  EXPECT_TRUE(list.empty()) << "includes their folder's list does not allow:" << list;
}

TEST(LayerTest, EveryFolderHasAListAndTheListsRunOneWay) {
  const Layers layers = TheLayers();
  for (auto& entry : fs::directory_iterator(kSource / "src")) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(layers.allowed.count(entry.path().filename().string())) << entry.path() << " has no list";
  }
  // What each folder reaches through the lists never comes back to it.
  for (auto& [folder, direct] : layers.allowed) {
    std::set<std::string> reach;
    std::vector<std::string> todo(direct.begin(), direct.end());
    while (!todo.empty()) {
      std::string next = todo.back();
      todo.pop_back();
      if (!reach.insert(next).second) continue;
      if (auto more = layers.allowed.find(next); more != layers.allowed.end())
        todo.insert(todo.end(), more->second.begin(), more->second.end());
    }
    EXPECT_FALSE(reach.count(folder)) << folder << " reaches itself through the lists";
  }
}

TEST(LayerTest, EveryFormOfAForbiddenIncludeIsCaught) {
  engine::ScratchFolder scratch;
  const fs::path tree = scratch.path();
  const Layers layers = TheLayers();
  struct Case {
    std::string file, text;
    bool caught;
  };
  const std::vector<Case> cases = {
      {"src/engine/Math.h", "#include <vector>\n", false},
      {"src/engine/Fine.cpp", "#include \"Math.h\"\n#include \"engine/Math.h\"\n#include <engine/Math.h>\n", false},
      {"src/engine/Up.cpp", "#include \"../core/GameManager.h\"\n", true},
      {"src/engine/Angled.cpp", "#include <scenes/GameScene.h>\n", true},
      {"src/vkeyboard/Keys.cpp", "#include \"board/WordScript.h\"\n", true},
      {"src/core/Flow.cpp", "#  include \"screens/UiManager.h\"\n", true},
      {"src/core/Dot.cpp", "#include \"./../screens/UiManager.h\"\n", true},
      // Found beside no file of core: it would come from screens/ put on core's include path.
      {"src/core/Bare.cpp", "#include \"UiManager.h\"\n", true},
      {"src/core/Puzzle.h", "#include \"content/LevelConteiner.h\"\n", false},
      {"src/core/Pack.h", "#include \"content/LevelPack.h\"\n", true},
      {"src/screens/Sdl.cpp", "#include <SDL.h>\n", true},
      {"src/screens/Input.cpp", "#include \"input/InputManager.h\"\n", true},
      {"src/scenes/Drive.cpp", "#include \"driver/HeadlessDriver.h\"\n", true},
      {"src/driver/Entry.cpp", "#include \"../../app/main.cpp\"\n", true},
      {"src/frontend/sdl/Game.cpp", "#include \"scenes/Scenes.h\"\n", true},
      {"src/frontend/sdl/Own.cpp", "#include <SDL_ttf.h>\n#include \"engine/Engine.h\"\n#include \"frontend/sdl/Own.h\"\n", false},
      {"app/main.cpp", "#include <emscripten.h>\n#include \"driver/HeadlessDriver.h\"\n#include \"frontend/sdl/Own.h\"\n", false},
      {"app/Test.cpp", "#include \"../tests/TestSupport.h\"\n", true},
  };
  for (const char* folder : {"engine", "core", "content", "board", "screens", "input", "scenes", "driver", "vkeyboard"})
    fs::create_directories(tree / "src" / folder);
  for (auto& c : cases) {
    fs::create_directories((tree / c.file).parent_path());
    std::ofstream(tree / c.file) << c.text;
  }
  std::set<std::string> flagged;
  for (auto& v : Violations(tree, layers)) flagged.insert(v.substr(0, v.find(':')));
  for (auto& c : cases) EXPECT_EQ(flagged.count(c.file) > 0, c.caught) << c.file << ": " << c.text;
}

}  // namespace
