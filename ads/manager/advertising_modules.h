// AdvertisingModules: the key of an ad provider module; a module keyed Disable never becomes active.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

enum class AdvertisingModules : int32_t { Disable = 0, AdMob = 1 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::AdvertisingModules> {
  static constexpr std::pair<gunsim::AdvertisingModules, std::string_view> entries[] = {
      {gunsim::AdvertisingModules::Disable, "Disable"}, {gunsim::AdvertisingModules::AdMob, "AdMob"}};
};
