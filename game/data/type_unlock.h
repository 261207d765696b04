// How a gun unlocks: Normal freely, Ads once its counter of rewarded ads reaches 0.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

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
