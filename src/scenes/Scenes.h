// Registers the game's scenes with an engine: 0 launch, 1 menu, 2 game, 3 the keyboard-kit demo.
// Every front end calls this once after creating its Engine.
#pragma once
#include <string>

#include "engine/Engine.h"

struct SceneOptions {
  std::string packResource = "levels";  // resource name or path of the puzzle pack
};

void RegisterWordspineScenes(engine::Engine& engine, const SceneOptions& options);
