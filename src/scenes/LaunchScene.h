// The launch scene (index 0): the launch routing, and on the first run the tutorial with the
// board, the in-game screen, its own built-in puzzle and its step panels.
#pragma once
#include "content/LevelConteiner.h"
#include "engine/Scene.h"

// `puzzleCount` sizes the progress store's default list (the store saves nothing of the tutorial).
void BuildLaunchScene(engine::Scene& scene, const LevelConteiner& tutorial, size_t puzzleCount);
