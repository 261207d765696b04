// The fire mode of mode 1.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

// Defines the fire modes and, by specialising the engine's EnumNames, the text of each. The table
// repeats the enumerators by hand, so a new mode needs an entry there too.
enum class ShootingMode : int32_t { None = 0, Singer = 1, Burst = 2, Auto = 3, Shake = 4 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::ShootingMode> {
  static constexpr std::pair<gunsim::ShootingMode, std::string_view> entries[] = {
      {gunsim::ShootingMode::None, "None"},
      {gunsim::ShootingMode::Singer, "Singer"},
      {gunsim::ShootingMode::Burst, "Burst"},
      {gunsim::ShootingMode::Auto, "Auto"},
      {gunsim::ShootingMode::Shake, "Shake"}};
};
