// Vector2Int: an integer pair (x, y), the offset of an MREC in placement units; [x, y] in settings assets.
#pragma once

#include "framework/records/json_values.h"

namespace gunsim {

struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vector2Int&) const = default;
};

template <>
struct JsonValue<Vector2Int> {
  static nlohmann::json write(const Vector2Int& value) { return nlohmann::json::array({value.x, value.y}); }
  static void read(const nlohmann::json& json, Vector2Int& value) {
    if (!json.is_array() || json.size() != 2)
      throw std::invalid_argument("an integer pair [x, y] is expected, not " + json.dump());
    Vector2Int read;
    ValueFromJson(json[0], read.x);
    ValueFromJson(json[1], read.y);
    value = read;
  }
};

}  // namespace gunsim
