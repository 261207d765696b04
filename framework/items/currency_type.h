// CurrencyType: how an item is unlocked, paid for or obtained. Soft is the default of every payment
// field, and the item list's queries by unlock kind take Soft as matching every kind.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

enum class CurrencyType : int32_t { Level = 0, Ad = 1, Soft = 2, Hard = 3, VIP = 4, Other = 5 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::CurrencyType> {
  using C = gunsim::CurrencyType;
  static constexpr std::pair<C, std::string_view> entries[] = {{C::Level, "Level"}, {C::Ad, "Ad"},
                                                               {C::Soft, "Soft"},   {C::Hard, "Hard"},
                                                               {C::VIP, "VIP"},     {C::Other, "Other"}};
};
