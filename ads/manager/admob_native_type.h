// AdmobNativeType: the kind of native-ad panel, which picks the panel's unit-id group.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

enum class AdmobNativeType : int32_t { Default = 0, Collab = 1, Inter = 2, Home = 3 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::AdmobNativeType> {
  using T = gunsim::AdmobNativeType;
  static constexpr std::pair<T, std::string_view> entries[] = {
      {T::Default, "Default"}, {T::Collab, "Collab"}, {T::Inter, "Inter"}, {T::Home, "Home"}};
};
