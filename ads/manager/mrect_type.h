// MrectType: which extra MREC slot a unit-id group serves (the home screen or the game).
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "game/data/enum_json.h"

namespace gunsim {

enum class MrectType : int32_t { collab_home = 0, collab_game = 1 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::MrectType> {
  static constexpr std::pair<gunsim::MrectType, std::string_view> entries[] = {
      {gunsim::MrectType::collab_home, "collab_home"}, {gunsim::MrectType::collab_game, "collab_game"}};
};

namespace gunsim {
inline void to_json(nlohmann::json& json, MrectType value) { EnumToJson(json, value); }
inline void from_json(const nlohmann::json& json, MrectType& value) { EnumFromJson(json, value); }
}  // namespace gunsim
