// JSON for the game's records: objects keep their keys in insertion (declaration) order and are
// written compactly. The only place that includes nlohmann/json.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

using Json = nlohmann::ordered_json;

// Parses text; empty when it is not JSON.
std::optional<Json> ParseJson(const std::string& text);
// No added white space or line breaks.
std::string DumpCompact(const Json& value);

}  // namespace engine
