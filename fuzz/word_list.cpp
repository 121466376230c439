// The word-list cleaner (TextFileProcessor) on a file in the data folder: every line is cut at
// its first semicolon, no line is lost or added, and cleaning twice changes nothing more.
#include <algorithm>

#include "FuzzGame.h"
#include "content/TextFileProcessor.h"

namespace {

std::string Clean(FuzzGame& game) {
  game.engine().RegisterScene(9, [](engine::Scene& scene) {
    scene.CreateObject("Cleaner").AddComponent<TextFileProcessor>([](TextFileProcessor& t) { t.fileName = "words.txt"; });
  });
  game.engine().LoadScene(9);
  game.driver().Frames(1);
  return game.Read("words.txt").value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzGame::Text(data, size);
  FuzzGame game({{{"words.txt", text}}, std::nullopt, std::nullopt});
  std::string once = Clean(game);
  FuzzGame::Require(std::count(once.begin(), once.end(), '\n') == std::count(text.begin(), text.end(), '\n'),
                    "as many lines as before");
  FuzzGame::Require(once.find(';') == std::string::npos, "no semicolon is left");
  FuzzGame::Require(once.size() <= text.size(), "cleaning only removes");
  FuzzGame::Require(Clean(game) == once, "cleaning twice changes nothing more");
  return 0;
}
