// One named virtual keyboard layout: the panel's position and size (relative to its anchors) and
// one StrucKeyButton per key, in the panel's child order. A plain value record, owned by the
// VirtualKeyBoard that lists it; the JSON helpers are used by the layout file and the resource.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"
#include "vkeyboard/StrucKeyButton.h"

struct StructKeyBoard {
  std::string namePainel;
  engine::Vector2 anchored;
  engine::Vector2 sizedelta;
  std::vector<StrucKeyButton> listStructKeyButton;
  bool operator==(const StructKeyBoard&) const = default;
};

engine::Json ToJson(const StructKeyBoard& layout);
// Empty unless every field, and every key record, is present with its type.
std::optional<StructKeyBoard> StructKeyBoardFromJson(const engine::Json& json);
