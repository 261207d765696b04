// NativePriority: the native slots, lowest first; a slot's value is also its holder's index.
#pragma once

#include <cstdint>

namespace gunsim {

enum class NativePriority : int32_t { Banner = 0, Collab = 1, Inter = 2 };

}  // namespace gunsim
