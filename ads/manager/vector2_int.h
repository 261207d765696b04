// Vector2Int: an integer pair (x, y), the offset of an MREC in placement units.
#pragma once

namespace gunsim {

struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace gunsim
