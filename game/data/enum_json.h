// Enumerations in settings assets: written as their member name, read back from that exact name; any
// other text (or a number) is refused, so a damaged catalogue fails to load instead of guessing.
#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"

namespace gunsim {

template <class E>
void EnumToJson(nlohmann::json& json, E value) {
  json = std::string(engine::enumName(value));
}

template <class E>
void EnumFromJson(const nlohmann::json& json, E& value) {
  if (!json.is_string())
    throw std::invalid_argument("an enumeration member name is expected, not " + json.dump());
  const auto member = engine::enumFromName<E>(json.get_ref<const std::string&>());
  if (!member) throw std::invalid_argument("unknown enumeration member " + json.dump());
  value = *member;
}

}  // namespace gunsim
