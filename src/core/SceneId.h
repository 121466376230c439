// The game's scenes by name, with the engine's scene indices fixed by the game's design (0 launch,
// 1 menu, 2 game; 3 the keyboard-kit demo; 4 the game scene on a daily puzzle; 5 the game scene
// replaying a solved puzzle). The only place a scene number is written: builders are
// registered under these, code loads them through LoadScene, and command lines name them.
#pragma once
#include <array>
#include <optional>
#include <string_view>

enum class SceneId : int { Launch = 0, Menu = 1, Game = 2, Kit = 3, Daily = 4, Replay = 5 };

inline constexpr std::array<SceneId, 6> kSceneIds{SceneId::Launch, SceneId::Menu, SceneId::Game, SceneId::Kit,
                                                 SceneId::Daily, SceneId::Replay};

constexpr int SceneIndex(SceneId id) { return static_cast<int>(id); }

// "launch", "menu", "game", "kit", "daily", "replay".
constexpr std::string_view SceneName(SceneId id) {
  switch (id) {
    case SceneId::Launch: return "launch";
    case SceneId::Menu: return "menu";
    case SceneId::Game: return "game";
    case SceneId::Kit: return "kit";
    case SceneId::Daily: return "daily";
    case SceneId::Replay: return "replay";
  }
  return "";
}

// The scene of that name or that index ("menu" or "1"); none for anything else.
std::optional<SceneId> SceneNamed(std::string_view nameOrIndex);

// Asks the running engine for the scene at the start of the next frame.
void LoadScene(SceneId id);
