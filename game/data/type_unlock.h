// How a gun unlocks: Normal freely, Ads once its counter of rewarded ads reaches 0.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "game/data/enum_json.h"

namespace gunsim {

enum class TypeUnlock : int32_t { None = 0, Normal = 1, Ads = 2 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::TypeUnlock> {
  static constexpr std::pair<gunsim::TypeUnlock, std::string_view> entries[] = {
      {gunsim::TypeUnlock::None, "None"},
      {gunsim::TypeUnlock::Normal, "Normal"},
      {gunsim::TypeUnlock::Ads, "Ads"}};
};

namespace gunsim {
inline void to_json(nlohmann::json& json, TypeUnlock value) { EnumToJson(json, value); }
inline void from_json(const nlohmann::json& json, TypeUnlock& value) { EnumFromJson(json, value); }
}  // namespace gunsim
