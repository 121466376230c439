/*
 * Reads the puzzle data and registers a builder for each scene with the engine. The builders that
 * need puzzles share one Pack through a shared_ptr, so the first to ask for them parses the text
 * and the others reuse the result. The pack's text and the tutorial are loaded before the first
 * scene is registered, so a failure in either throws with no scene in place. The daily bank waits
 * for the first call to the daily source.
 */
#include "scenes/Scenes.h"

#include <memory>
#include <optional>
#include <utility>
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
  // A resource wins over a file of the same name; the path is tried only when no resource loads.
  if (auto text = engine.resources().LoadText(pack)) return *text;
  std::string why;
  auto text = engine::Storage::ReadFile(pack, engine::Storage::kReadLimit, &why);
  if (!text) throw std::runtime_error("puzzle pack " + pack + " cannot be read: " + why);
  return *text;
}

// The pack's text, read at start (an unreadable file is refused there), and its puzzles, parsed
// the first time they are asked for.
class Pack {
 public:
  Pack(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

  // The reference points into data_, which is set once and not replaced, so it holds while this
  // Pack lives. A failed parse leaves data_ empty, and the next call parses and throws again.
  const LevelData& Puzzles() {
    if (data_) return *data_;
    std::vector<PackProblem> problems;
    auto pack = LevelPack::Parse(text_, problems);
    if (!pack) {
      std::string message = "puzzle pack " + name_ + " is not playable:";
      for (auto& p : problems) message += "\n  " + p.ToString();
      throw std::runtime_error(message);
    }
    data_ = std::move(*pack);
    // clear() alone may keep the buffer; shrink_to_fit() asks for its memory back.
    text_.clear();
    text_.shrink_to_fit();
    return *data_;
  }
  // Counts without a full parse, so the launch scene does not force one. After Puzzles() the text
  // is empty, and the count has to come from data_.
  size_t Count() const { return data_ ? data_->levelContainers.size() : LevelPack::CountPuzzles(text_); }

 private:
  std::string name_;
  std::string text_;
  std::optional<LevelData> data_;
};

}  // namespace

void RegisterWordspineScenes(engine::Engine& engine, const SceneOptions& options) {
  engine.SetFrameLooks(looks::kFrameLooks);
  auto pack = std::make_shared<Pack>(options.packResource, ReadPack(engine, options.packResource));
  // Throws out of registration on a bad pack; with the option off, the same error comes from the
  // first builder that calls Puzzles().
  if (options.parsePackAtStart) pack->Puzzles();
  std::vector<PackProblem> tutorialProblems;
  auto tutorialText = engine.resources().LoadText("tutorial");
  auto tutorial = tutorialText ? LevelPack::ParsePuzzle(*tutorialText, tutorialProblems) : std::nullopt;
  if (!tutorial) throw std::runtime_error("the tutorial's puzzle (assets/tutorial.json) is missing or damaged");
  auto tutorialShared = std::make_shared<LevelConteiner>(std::move(*tutorial));

  engine.RegisterScene(SceneIndex(SceneId::Launch), [pack, tutorialShared](engine::Scene& scene) {
    BuildLaunchScene(scene, *tutorialShared, pack->Count());
  });
  engine.RegisterScene(SceneIndex(SceneId::Menu), [pack](engine::Scene& scene) { BuildMenuScene(scene, pack->Puzzles()); });
  engine.RegisterScene(SceneIndex(SceneId::Game), [pack](engine::Scene& scene) { BuildGameScene(scene, pack->Puzzles()); });
  engine.RegisterScene(SceneIndex(SceneId::Replay),
                       [pack](engine::Scene& scene) { BuildReplayScene(scene, pack->Puzzles()); });
  engine.RegisterScene(SceneIndex(SceneId::Kit), [](engine::Scene& scene) { BuildKitScene(scene); });
  // The daily bank is read when the first daily is played, not at every start.
  auto bank = std::make_shared<DailyBank>();
  // Copies of this source share one bank through the pointer. Non-empty themes mark it as loaded,
  // so a failed load is tried again on the next call.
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
                       [pack, daily](engine::Scene& scene) { BuildDailyScene(scene, pack->Puzzles(), daily); });
}
