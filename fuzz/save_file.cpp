// The save file (dataOfLevels.txt) as a launch finds it: first the progress store's reader alone,
// then the menu and the game scene over it, with a few random plays on the restored board.
#include "FuzzGame.h"
#include "core/PlayerData.h"
#include "driver/Monkey.h"

namespace {

bool ReadsBackAsWritten(const std::string& written) {
  auto json = engine::ParseJson(written);
  auto again = json ? PlayerDataFromJson(*json) : std::nullopt;
  return again && engine::DumpCompact(ToJson(*again)) == written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzGame::Text(data, size);
  if (auto json = engine::ParseJson(text))
    if (auto parsed = PlayerDataFromJson(*json))
      FuzzGame::Require(ReadsBackAsWritten(engine::DumpCompact(ToJson(*parsed))), "accepted progress reads back as written");

  // A returning player, so that the launch goes on to the menu.
  FuzzGame game({{{"dataOfLevels.txt", text}, {"prefs.json", R"({"FirstTime":1})"}}, std::nullopt, std::nullopt});
  FuzzGame::Require(game.RegisterScenes(), "the shipped pack registers");
  game.Play(1, 0.5);
  game.Play(2, 1.0);
  Monkey monkey(game.engine(), game.driver(), size);
  monkey.Run(6);
  game.engine().Quit();
  monkey.CheckFiles();
  for (auto& f : monkey.report().failures) FuzzGame::Require(false, f);
  auto left = game.Read("dataOfLevels.txt");
  FuzzGame::Require(left && ReadsBackAsWritten(*left), "the save left behind reads back");
  return 0;
}
