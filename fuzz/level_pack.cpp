// The puzzle pack (levels.json): what the reader accepts must write back and read again the same,
// and the game must play any puzzle of it without breaking the board's invariants.
#include "FuzzGame.h"
#include "content/LevelPack.h"
#include "core/StoredPreferences.h"
#include "driver/Monkey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzGame::Text(data, size);
  std::vector<PackProblem> problems;
  if (auto read = LevelPack::Read(text, problems)) LevelPack::CheckAuthoring(*read);  // packtool --check-pack
  problems.clear();
  auto pack = LevelPack::Parse(text, problems);
  FuzzGame::Require(pack.has_value() == problems.empty(), "a refused pack names its problems");
  if (!pack) return 0;
  std::string written = LevelPack::ToJson(*pack);
  auto again = LevelPack::Parse(written, problems);
  FuzzGame::Require(again && LevelPack::ToJson(*again) == written, "an accepted pack reads back as written");
  if (pack->levelContainers.empty()) return 0;

  FuzzGame game({{{"prefs.json", R"({"FirstTime":1})"}}, text, std::nullopt});
  FuzzGame::Require(game.RegisterScenes(), "an accepted pack registers");
  game.engine().prefs().SetInt(pref::PuzzleIndex, static_cast<int>(size % pack->levelContainers.size()));
  game.Play(2, 1.0);
  Monkey monkey(game.engine(), game.driver(), size);
  monkey.Run(8);
  for (auto& f : monkey.report().failures) FuzzGame::Require(false, f);
  game.engine().Quit();
  return 0;
}
