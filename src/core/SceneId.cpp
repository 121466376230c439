/*
 * Turns a scene's name or one-digit index into its id, and passes scene changes to the engine by
 * index.
 */
#include "core/SceneId.h"

#include "engine/Engine.h"

std::optional<SceneId> SceneNamed(std::string_view text) {
  for (SceneId id : kSceneIds) {
    int index = SceneIndex(id);
    // The index form is one character exactly, so "1" is the menu but "01" is nothing.
    if (text == SceneName(id) || (text.size() == 1 && text[0] == '0' + index)) return id;
  }
  return std::nullopt;
}

void LoadScene(SceneId id) { engine::Engine::Get().LoadScene(SceneIndex(id)); }
