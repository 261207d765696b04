// The kind of a mode-2 gun: a plain one or one with a scope.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

enum class TypeGun3D : int32_t { None = 0, Normal = 1, Scope = 2 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::TypeGun3D> {
  static constexpr std::pair<gunsim::TypeGun3D, std::string_view> entries[] = {
      {gunsim::TypeGun3D::None, "None"},
      {gunsim::TypeGun3D::Normal, "Normal"},
      {gunsim::TypeGun3D::Scope, "Scope"}};
};
