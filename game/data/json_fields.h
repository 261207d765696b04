// Reading records from settings assets: a missing field keeps the record's default, a field of the
// wrong type throws (so the asset is refused as a whole); 3D vectors are [x, y, z] arrays.
#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace gunsim {

// Converts between JSON and typed fields, refusing bad values by throwing std::invalid_argument.
// ReadField picks the conversion from the target's type at compile time, passes vectors and whole
// numbers to the helpers, and puts the field's name in front of any error they raise. Vec3ToJson
// writes the array form that Vec3FromJson reads back.
inline nlohmann::json Vec3ToJson(const engine::Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

inline engine::Vec3 Vec3FromJson(const nlohmann::json& json) {
  if (!json.is_array() || json.size() != 3 || !json[0].is_number() || !json[1].is_number() ||
      !json[2].is_number())
    throw std::invalid_argument("a 3D vector [x, y, z] is expected, not " + json.dump());
  return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
}

// A whole number that fits the integer type T; anything else throws.
template <class T>
T IntegerFromJson(const nlohmann::json& json) {
  // Unsigned values are handled apart because those above the signed 64-bit maximum would not
  // survive the signed path below.
  if (json.is_number_unsigned()) {
    const auto value = json.get<unsigned long long>();
    // For a 32-bit signed T, 2147483647 passes and 2147483648 throws, so the cast below cannot
    // wrap.
    if (value > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
      throw std::invalid_argument("a whole number is out of range: " + json.dump());
    return static_cast<T>(value);
  }
  // A number written as 3.0 is stored as floating point and refused here, not rounded.
  if (!json.is_number_integer())
    throw std::invalid_argument("a whole number is expected, not " + json.dump());
  const auto value = json.get<long long>();
  if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
      value > static_cast<long long>(std::numeric_limits<T>::max()))
    throw std::invalid_argument("a whole number is out of range: " + json.dump());
  return static_cast<T>(value);
}

// Picks out vectors of integers, whose entries ReadField must range-check one by one.
template <class T>
struct IsIntList : std::false_type {};
template <class T>
struct IsIntList<std::vector<T>> : std::is_integral<T> {};

// Reads json[key] into target when the key is there.
template <class T>
void ReadField(const nlohmann::json& json, const char* key, T& target) {
  if (!json.is_object()) throw std::invalid_argument("a record is expected, not " + json.dump());
  auto it = json.find(key);
  // A field that is present but null does not count as missing: it goes on to the type checks.
  if (it == json.end()) return;
  try {
    if constexpr (std::is_same_v<T, engine::Vec3>) {
      target = Vec3FromJson(*it);
    } else if constexpr (std::is_same_v<T, bool>) {
      // bool is an integral type in C++, so this branch must come before the integer one, which
      // would refuse true and false.
      if (!it->is_boolean()) throw std::invalid_argument("true or false is expected, not " + it->dump());
      target = it->template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
      target = IntegerFromJson<T>(*it);
    } else if constexpr (IsIntList<T>::value) {
      if (!it->is_array()) throw std::invalid_argument("a list is expected, not " + it->dump());
      // The list is built aside, so a bad entry throws before the target has been touched.
      T list;
      list.reserve(it->size());
      for (const auto& entry : *it) list.push_back(IntegerFromJson<typename T::value_type>(entry));
      target = std::move(list);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!it->is_number()) throw std::invalid_argument("a number is expected, not " + it->dump());
      target = it->template get<T>();
    } else {
      target = it->template get<T>();
    }
  } catch (const std::exception& error) {
    // A string "x" in an integer field named count gives: field count: a whole number is expected,
    // not "x".
    throw std::invalid_argument(std::string("field ") + key + ": " + error.what());
  }
}

}  // namespace gunsim
