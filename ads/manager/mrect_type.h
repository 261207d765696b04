// MrectType: which extra MREC slot a unit-id group serves (the home screen or the game).
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

enum class MrectType : int32_t { collab_home = 0, collab_game = 1 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::MrectType> {
  static constexpr std::pair<gunsim::MrectType, std::string_view> entries[] = {
      {gunsim::MrectType::collab_home, "collab_home"}, {gunsim::MrectType::collab_game, "collab_game"}};
};
