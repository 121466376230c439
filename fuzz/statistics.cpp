// The statistics file (statistics.txt) as a launch finds it: what the reader accepts reads back as
// written; the menu's statistics page shows over it; a row counted in play leaves a file that
// reads.
#include "FuzzGame.h"
#include "core/StatisticsRecord.h"

namespace {

std::optional<StatisticsRecord> Parse(const std::string& text) {
  auto json = engine::ParseJson(text);
  return json ? StatisticsFromJson(*json) : std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzGame::Text(data, size);
  if (auto parsed = Parse(text))
    FuzzGame::Require(Parse(engine::DumpCompact(ToJson(*parsed))) == parsed, "accepted statistics read back as written");

  // A returning player, so that the launch goes on to the menu.
  FuzzGame game({{{"statistics.txt", text}, {"prefs.json", R"({"FirstTime":1})"}}, std::nullopt, std::nullopt});
  FuzzGame::Require(game.RegisterScenes(), "the shipped pack registers");
  game.Play(1, 0.6);
  game.driver().TapButton("Tab.Stats");
  game.driver().Frames(2);
  game.Play(2, 1.0);
  game.driver().FillRow(0);
  game.driver().Wait(1.5);
  game.engine().Quit();
  auto left = game.Read("statistics.txt");
  FuzzGame::Require(left && Parse(*left), "the statistics left behind read");
  return 0;
}
