/*
 * Converts a whole layout to and from JSON, leaving each key to the key's own helpers. Reading
 * gives either a complete layout or nothing.
 */
#include "vkeyboard/StructKeyBoard.h"

engine::Json ToJson(const StructKeyBoard& layout) {
  engine::Json keys = engine::Json::array();
  // Keys are written in list order and read back in the same order, so positions in the list
  // survive a round trip.
  for (auto& key : layout.listStructKeyButton) keys.push_back(ToJson(key));
  return engine::Json{{"namePainel", layout.namePainel},
                      {"anchored", engine::ToJson(layout.anchored)},
                      {"sizedelta", engine::ToJson(layout.sizedelta)},
                      {"listStructKeyButton", keys}};
}

std::optional<StructKeyBoard> StructKeyBoardFromJson(const engine::Json& json) {
  if (!json.is_object() || !json.contains("namePainel") || !json["namePainel"].is_string() ||
      !json.contains("anchored") || !json.contains("sizedelta") || !json.contains("listStructKeyButton") ||
      !json["listStructKeyButton"].is_array())
    return std::nullopt;
  auto anchored = engine::Vector2FromJson(json["anchored"]);
  auto sizedelta = engine::Vector2FromJson(json["sizedelta"]);
  if (!anchored || !sizedelta) return std::nullopt;
  StructKeyBoard layout{json["namePainel"].get<std::string>(), *anchored, *sizedelta, {}};
  for (auto& k : json["listStructKeyButton"]) {
    auto key = StrucKeyButtonFromJson(k);
    // One bad key rejects the whole layout, even after others were read. An empty array is
    // accepted and gives a layout without keys.
    if (!key) return std::nullopt;
    layout.listStructKeyButton.push_back(std::move(*key));
  }
  return layout;
}
