// The kind of a mode-2 gun: a plain one or one with a scope.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "game/data/enum_json.h"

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

namespace gunsim {
inline void to_json(nlohmann::json& json, TypeGun3D value) { EnumToJson(json, value); }
inline void from_json(const nlohmann::json& json, TypeGun3D& value) { EnumFromJson(json, value); }
}  // namespace gunsim
