/*
 * Converts a key to and from JSON under the same five field names, so the reader accepts what the
 * writer produces.
 */
#include "vkeyboard/StrucKeyButton.h"

engine::Json ToJson(const StrucKeyButton& key) {
  return engine::Json{{"active", key.active},
                      {"anchored", engine::ToJson(key.anchored)},
                      {"sizedelta", engine::ToJson(key.sizedelta)},
                      {"capital", key.capital},
                      {"tiny", key.tiny}};
}

std::optional<StrucKeyButton> StrucKeyButtonFromJson(const engine::Json& json) {
  // Presence and type are tested before any value is converted. Extra fields are ignored.
  if (!json.is_object() || !json.contains("active") || !json["active"].is_boolean() || !json.contains("anchored") ||
      !json.contains("sizedelta") || !json.contains("capital") || !json["capital"].is_string() ||
      !json.contains("tiny") || !json["tiny"].is_string())
    return std::nullopt;
  auto anchored = engine::Vector2FromJson(json["anchored"]);
  auto sizedelta = engine::Vector2FromJson(json["sizedelta"]);
  // The vectors were only tested for presence above; their own parser decides whether they are
  // well formed.
  if (!anchored || !sizedelta) return std::nullopt;
  return StrucKeyButton{json["active"].get<bool>(), *anchored, *sizedelta, json["capital"].get<std::string>(),
                        json["tiny"].get<std::string>()};
}
