// AdMediation: the mediated ad networks, as flags (IRON | ADMOB is 5, MAX | ADMOB is 6); BannerPos:
// where the framework's banner goes. Both are stored as their numbers.
#pragma once

#include <cstdint>

namespace gunsim {

enum class AdMediation : int32_t { NONE = 0, IRON = 1, MAX = 2, ADMOB = 4 };

constexpr AdMediation operator|(AdMediation a, AdMediation b) { return AdMediation(int32_t(a) | int32_t(b)); }

enum class BannerPos : int32_t {
  None = 0,
  Center = 1,
  TopCenter = 2,
  BottomCenter = 3,
  LeftCenter = 4,
  RightCenter = 5
};

}  // namespace gunsim
