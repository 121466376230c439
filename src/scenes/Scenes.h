// Registers the game's scenes with an engine, each under its SceneId.
// Every front end calls this once after creating its Engine.
#pragma once
#include <string>

#include "core/SceneId.h"
#include "engine/Engine.h"

struct SceneOptions {
  std::string packResource = "levels";  // resource name or path of the puzzle pack
  // Whether the pack is parsed and checked at once (a bad one is refused at start) or when a
  // scene first needs its puzzles: the page's pack was checked when it was built, and its first
  // frame waits for nothing it does not show.
  bool parsePackAtStart = true;
};

void RegisterWordspineScenes(engine::Engine& engine, const SceneOptions& options);
