// One key of a virtual keyboard layout: whether it is shown, where it sits and how large it is
// (relative to its anchors), and the text it types. `capital` rides along from layout to layout
// but is never read from or applied to a key. A plain value record, owned by the StructKeyBoard
// that lists it; the JSON helpers are used by the layout file and the layout resource.
#pragma once
#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/Math.h"

struct StrucKeyButton {
  bool active = false;
  engine::Vector2 anchored;
  engine::Vector2 sizedelta;
  std::string capital;
  std::string tiny;
  bool operator==(const StrucKeyButton&) const = default;
};

engine::Json ToJson(const StrucKeyButton& key);
// Empty unless every field is present with its type.
std::optional<StrucKeyButton> StrucKeyButtonFromJson(const engine::Json& json);
