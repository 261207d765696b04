// The play modes as the home screen's tabs and tiles name them.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

enum class GameMode : int32_t { None = 0, ModeShooting = 1, ModeFps = 2, ModeFpsTarget = 3 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::GameMode> {
  static constexpr std::pair<gunsim::GameMode, std::string_view> entries[] = {
      {gunsim::GameMode::None, "None"},
      {gunsim::GameMode::ModeShooting, "ModeShooting"},
      {gunsim::GameMode::ModeFps, "ModeFps"},
      {gunsim::GameMode::ModeFpsTarget, "ModeFpsTarget"}};
};
