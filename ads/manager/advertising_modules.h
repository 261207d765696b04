// AdvertisingModules: the key of an ad provider module; a module keyed Disable never becomes active.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "game/data/enum_json.h"

namespace gunsim {

enum class AdvertisingModules : int32_t { Disable = 0, AdMob = 1 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::AdvertisingModules> {
  static constexpr std::pair<gunsim::AdvertisingModules, std::string_view> entries[] = {
      {gunsim::AdvertisingModules::Disable, "Disable"}, {gunsim::AdvertisingModules::AdMob, "AdMob"}};
};

namespace gunsim {
inline void to_json(nlohmann::json& json, AdvertisingModules value) { EnumToJson(json, value); }
inline void from_json(const nlohmann::json& json, AdvertisingModules& value) { EnumFromJson(json, value); }
}  // namespace gunsim
