#include "scenes/Scenes.h"

#include <memory>
#include <stdexcept>

#include "content/DailyPuzzle.h"
#include "content/LevelPack.h"
#include "scenes/GameScene.h"
#include "scenes/KitScene.h"
#include "scenes/LaunchScene.h"
#include "scenes/MenuScene.h"
#include "scenes/ScreenLooks.h"

namespace {

// The pack is a resource name ("levels") or a path to a pack file.
std::string ReadPack(engine::Engine& engine, const std::string& pack) {
  if (auto text = engine.resources().LoadText(pack)) return *text;
  std::string why;
  auto text = engine::Storage::ReadFile(pack, engine::Storage::kReadLimit, &why);
  if (!text) throw std::runtime_error("puzzle pack " + pack + " cannot be read: " + why);
  return *text;
}

}  // namespace

void RegisterWordspineScenes(engine::Engine& engine, const SceneOptions& options) {
  engine.SetFrameLooks(looks::kFrameLooks);
  std::vector<PackProblem> problems;
  auto pack = LevelPack::Parse(ReadPack(engine, options.packResource), problems);
  if (!pack) {
    std::string message = "puzzle pack " + options.packResource + " is not playable:";
    for (auto& p : problems) message += "\n  " + p.ToString();
    throw std::runtime_error(message);
  }
  auto shared = std::make_shared<LevelData>(std::move(*pack));
  std::vector<PackProblem> tutorialProblems;
  auto tutorialText = engine.resources().LoadText("tutorial");
  auto tutorial = tutorialText ? LevelPack::ParsePuzzle(*tutorialText, tutorialProblems) : std::nullopt;
  if (!tutorial) throw std::runtime_error("the tutorial's puzzle (assets/tutorial.json) is missing or damaged");
  auto tutorialShared = std::make_shared<LevelConteiner>(std::move(*tutorial));

  engine.RegisterScene(SceneIndex(SceneId::Launch), [shared, tutorialShared](engine::Scene& scene) {
    BuildLaunchScene(scene, *tutorialShared, shared->levelContainers.size());
  });
  engine.RegisterScene(SceneIndex(SceneId::Menu), [shared](engine::Scene& scene) { BuildMenuScene(scene, *shared); });
  engine.RegisterScene(SceneIndex(SceneId::Game), [shared](engine::Scene& scene) { BuildGameScene(scene, *shared); });
  engine.RegisterScene(SceneIndex(SceneId::Replay),
                       [shared](engine::Scene& scene) { BuildReplayScene(scene, *shared); });
  engine.RegisterScene(SceneIndex(SceneId::Kit), [](engine::Scene& scene) { BuildKitScene(scene); });
  // The daily bank is read when the first daily is played, not at every start.
  auto bank = std::make_shared<DailyBank>();
  DailySource daily = [bank](int64_t day) {
    if (bank->themes.empty()) {
      std::vector<PackProblem> problems;
      auto loaded = DailyPuzzle::LoadBank(engine::Engine::Get().resources(), problems);
      if (!loaded) {
        std::string message = "the daily puzzles' bank is not playable:";
        for (auto& p : problems) message += "\n  " + p.ToString();
        throw std::runtime_error(message);
      }
      *bank = std::move(*loaded);
    }
    return DailyPuzzle::For(*bank, day);
  };
  engine.RegisterScene(SceneIndex(SceneId::Daily),
                       [shared, daily](engine::Scene& scene) { BuildDailyScene(scene, *shared, daily); });
}
