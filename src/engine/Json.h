// JSON for the game's records: objects keep their keys in insertion (declaration) order and are
// written compactly. The only place that includes nlohmann/json.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Parses text; empty when it is not JSON.
std::optional<Json> ParseJson(const std::string& text);
// No added white space or line breaks.
std::string DumpCompact(const Json& value);

// A pair of floats as {"x":..,"y":..}; reading gives empty unless both are numbers.
Json ToJson(Vector2 value);
std::optional<Vector2> Vector2FromJson(const Json& json);

}  // namespace engine
