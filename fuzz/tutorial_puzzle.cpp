// The tutorial's puzzle (tutorial.json): what the reader accepts must write back the same, and a
// first launch must walk through it without breaking the board's invariants.
#include "FuzzGame.h"
#include "content/LevelPack.h"
#include "driver/Monkey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzGame::Text(data, size);
  std::vector<PackProblem> problems;
  auto puzzle = LevelPack::ParsePuzzle(text, problems);
  FuzzGame::Require(puzzle.has_value() == problems.empty(), "a refused puzzle names its problems");
  if (!puzzle) return 0;
  LevelData one;
  one.levelContainers.push_back(*puzzle);
  std::string written = LevelPack::ToJson(one);
  auto again = LevelPack::Parse(written, problems);
  FuzzGame::Require(again && LevelPack::ToJson(*again) == written, "an accepted puzzle reads back as written");

  FuzzGame game({{}, std::nullopt, text});
  FuzzGame::Require(game.RegisterScenes(), "an accepted tutorial registers");
  game.Play(0, 1.0);  // a fresh data folder: the first launch, with the tutorial
  Monkey monkey(game.engine(), game.driver(), size);
  monkey.Run(8);
  for (auto& f : monkey.report().failures) FuzzGame::Require(false, f);
  game.engine().Quit();
  return 0;
}
