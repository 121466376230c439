/*
 * Wraps the JSON library so that malformed text and wrongly shaped values give an empty result
 * instead of an exception.
 */
#include "engine/Json.h"

namespace engine {

std::optional<Json> ParseJson(const std::string& text) {
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

// Invalid UTF-8 is written as the replacement character; the default handler would throw.
std::string DumpCompact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ToJson(Vector2 value) { return Json{{"x", value.x}, {"y", value.y}}; }

std::optional<Vector2> Vector2FromJson(const Json& json) {
  // The key must be known to exist before the const lookup, which does not insert.
  if (!json.is_object() || !json.contains("x") || !json["x"].is_number() || !json.contains("y") || !json["y"].is_number())
    return std::nullopt;
  return Vector2{json["x"].get<float>(), json["y"].get<float>()};
}

}  // namespace engine
