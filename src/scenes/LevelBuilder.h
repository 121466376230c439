// Lays the current puzzle out as word rows when the game scene starts: records the puzzle in the
// GameManager, creates a row per CrossWord from `wordTemplate` under itself, shifts each row left
// by its vertical-word column so that the vertical word stands in one column, and registers the
// rows with the WordManager in puzzle order. A daily's builder is given its puzzle instead.
#pragma once
#include <optional>

#include "content/LevelData.h"
#include "engine/Component.h"
#include "engine/Template.h"

class WordScript;

class LevelBuilder : public engine::Component {
 public:
  LevelData levelDatas;
  // When set (a daily), built instead of the saga's current puzzle; PuzzleIndex is left alone.
  std::optional<LevelConteiner> puzzle;
  engine::Template<WordScript> wordTemplate;
  float verticalWordOffset = 4;
  float _spaceing = 1;
  float _spaceingY = -1;

  void Start() override;
  void GenerateLevel(const LevelConteiner& level);
  // The puzzle to build for a stored index: the index itself when it names a puzzle, otherwise the
  // first puzzle not fully solved (0 when all are).
  int PlayableIndex(int stored) const;
};
