// Registers the game's scenes with an engine, each under its SceneId.
// Every front end calls this once after creating its Engine.
#pragma once
#include <string>

#include "core/SceneId.h"
#include "engine/Engine.h"

struct SceneOptions {
  std::string packResource = "levels";  // resource name or path of the puzzle pack
};

void RegisterWordspineScenes(engine::Engine& engine, const SceneOptions& options);
