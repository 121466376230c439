// The preferences file (prefs.json) as a launch finds it: what the store reads must survive its
// next write unchanged, and every scene must start over those values.
#include "FuzzGame.h"
#include "core/StoredPreferences.h"
#include "engine/Preferences.h"
#include "engine/Storage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGame game({{{"prefs.json", FuzzGame::Text(data, size)}}, std::nullopt, std::nullopt});
  engine::Preferences& prefs = game.engine().prefs();
  prefs.SetInt("FuzzProbe", 1);  // any write rewrites the whole file
  engine::Preferences reread(game.engine().storage());
  FuzzGame::Require(reread.GetInt("FuzzProbe", 0) == 1, "the write is in the file");
  for (auto& e : StoredPreferences::kTable) {
    FuzzGame::Require(reread.HasKey(e.key) == prefs.HasKey(e.key), std::string(e.key) + " survives a write");
    FuzzGame::Require(reread.GetInt(e.key, -7) == prefs.GetInt(e.key, -7), std::string(e.key) + " keeps its integer");
    float a = reread.GetFloat(e.key, -7), b = prefs.GetFloat(e.key, -7);
    FuzzGame::Require(a == b || (a != a && b != b), std::string(e.key) + " keeps its float");
  }

  FuzzGame::Require(game.RegisterScenes(), "the shipped pack registers");
  game.Play(0, 1.0);
  game.Play(1, 0.5);
  game.Play(2, 1.0);
  game.driver().Type("ea");
  game.engine().Quit();
  return 0;
}
