/*
 * Picks the puzzle at start and spawns its rows. GameManager and WordManager must have their
 * instances by then; SavingManager is needed only when the stored index names no puzzle.
 */
#include "scenes/LevelBuilder.h"

#include "board/WordManager.h"
#include "board/WordScript.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"

int LevelBuilder::PlayableIndex(int stored) const {
  int count = static_cast<int>(levelDatas.levelContainers.size());
  if (stored >= 0 && stored < count) return stored;
  auto& progress = SavingManager::Instance()->data.levelProggress;
  // Both bounds are needed, as the progress list may be shorter than the puzzle list; puzzles
  // without an entry are passed over.
  for (int i = 0; i < count && i < static_cast<int>(progress.size()); ++i)
    if (progress[i].CurrentProgress() != 1.0f) return i;
  return 0;
}

void LevelBuilder::Start() {
  if (puzzle) {
    GenerateLevel(*puzzle);
    return;
  }
  if (levelDatas.levelContainers.empty()) return;
  GameManager* game = GameManager::Instance();
  int index = PlayableIndex(game->PuzzleIndex());
  // Written back so that the stored index matches the puzzle built.
  if (index != game->PuzzleIndex()) game->SetPuzzleIndex(index);
  GenerateLevel(levelDatas.levelContainers[index]);
}

void LevelBuilder::GenerateLevel(const LevelConteiner& level) {
  GameManager::Instance()->SetCurrentLevel(level);
  const auto& rows = *level.crossWords;
  for (size_t r = 0; r < rows.size(); ++r) {
    WordScript* row = &wordTemplate(scene(), &gameObject());
    engine::GameObject& obj = row->gameObject();
    int c = rows[r].index;
    row->SetUp(rows[r], c, static_cast<int>(r));
    // With the default spacings, a column of 3 in row 2 gives (-3, -2).
    obj.localPosition = {_spaceing * static_cast<float>(-c), _spaceingY * static_cast<float>(r), 0};
    engine::Vector3 p = gameObject().position();
    gameObject().SetPosition({verticalWordOffset, p.y, p.z});
    WordManager::Instance()->OnWordSpawned(row);
  }
}
