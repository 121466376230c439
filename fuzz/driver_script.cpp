// The headless driver's script parser on a live game. The first byte picks the scene to start in
// (and whether the player is new); the rest is the script. Scripts that would play for long (big
// waits, frame counts or drags, many lines) are skipped: slow is allowed, not a fault.
#include <sstream>

#include "FuzzGame.h"

namespace {

constexpr double kMostSeconds = 5;
constexpr int kMostLines = 64;

bool Quick(const std::string& script) {
  std::istringstream in(script);
  int lines = 0;
  for (std::string line; std::getline(in, line);) {
    if (++lines > kMostLines) return false;
    std::istringstream words(line.substr(0, line.find('#')));
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    if (args.empty()) continue;
    size_t timed = args[0] == "wait" || args[0] == "frames" ? 1 : args[0] == "drag" ? 5 : 0;
    if (timed && timed < args.size()) {
      double v = std::strtod(args[timed].c_str(), nullptr);
      if (!(v <= (args[0] == "frames" ? kMostSeconds * 60 : kMostSeconds))) return false;
    }
    if (args[0] == "type" && args.size() > 1 && args[1].size() > 20) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string script = FuzzGame::Text(data + 1, size - 1);
  if (!Quick(script)) return 0;
  FuzzGame::Content content;
  if (data[0] & 4) content.files["prefs.json"] = R"({"FirstTime":1})";
  FuzzGame game(content);
  FuzzGame::Require(game.RegisterScenes(), "the shipped pack registers");
  game.engine().LoadScene(data[0] % 4);
  game.driver().Frames(1);
  std::istringstream in(script);
  std::ostringstream out, err;
  int status = game.driver().RunScript(in, out, err);
  FuzzGame::Require(status == 0 || status == 2, "a script ends well or names its bad line");
  FuzzGame::Require(status == 0 || err.str().rfind("line ", 0) == 0, "a bad line is named");
  if (!game.engine().quitting()) game.engine().Quit();
  return 0;
}
