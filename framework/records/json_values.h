// Strict conversions between JSON and the plain values that records hold, for every record the game
// stores or loads (the player record, the catalogues, the settings assets).
//
// Reading refuses what does not fit instead of guessing, with std::invalid_argument naming what was
// expected: a whole number must be an integer that fits its type (no 1.5, no true, no 99999999999 for
// 32 bits), a flag must be true or false, a text a string, an enumeration one of its member names
// (engine::EnumNames), a 3D vector [x, y, z], a list an array (each entry read the same way), a record
// an object (see record_fields.h). Other value types join by specialising JsonValue.
#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace gunsim {

// Specialise with `static nlohmann::json write(const T&)` and `static void read(const nlohmann::json&,
// T&)` for a value type of one's own.
template <class T>
struct JsonValue;

// True for an enumeration with a name table.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  engine::EnumNames<E>::entries;
};

// True for a record with a field table (GUNSIM_RECORD_FIELDS), found by argument-dependent lookup.
template <class R>
concept DescribedRecord = requires(const R* record) {
  GunsimRecordFields(record);
};

template <class R>
nlohmann::json WriteFields(const R& record);
template <class R>
void ReadFields(const nlohmann::json& json, R& record);

// "None, Normal or Ads": the names a value of E may take.
template <NamedEnum E>
std::string EnumNameList() {
  std::string list;
  const auto& entries = engine::EnumNames<E>::entries;
  for (size_t i = 0; i < std::size(entries); ++i) {
    if (i > 0) list += i + 1 == std::size(entries) ? " or " : ", ";
    list += entries[i].second;
  }
  return list;
}

template <class T>
nlohmann::json ValueToJson(const T& value) {
  if constexpr (NamedEnum<T>) {
    return std::string(engine::enumName(value));
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    return nlohmann::json::array({value.x, value.y, value.z});
  } else if constexpr (DescribedRecord<T>) {
    // The record's own to_json when it has one, so nothing it adds is skipped.
    if constexpr (requires(nlohmann::json & json) { to_json(json, value); }) {
      nlohmann::json json;
      to_json(json, value);
      return json;
    } else {
      return WriteFields(value);
    }
  } else if constexpr (requires { JsonValue<T>::write(value); }) {
    return JsonValue<T>::write(value);
  } else if constexpr (requires {
                         value.begin();
                         typename T::value_type;
                       } &&
                       !std::is_same_v<T, std::string>) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : value) list.push_back(ValueToJson(entry));
    return list;
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>,
                  "describe this type's JSON form");
    return nlohmann::json(value);
  }
}

template <class T>
void ValueFromJson(const nlohmann::json& json, T& target) {
  const auto refuse = [&](const char* expected) {
    throw std::invalid_argument(std::string(expected) + " is expected, not " + json.dump());
  };
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) refuse("true or false");
    target = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (json.is_number_unsigned()) {
      const auto value = json.get<unsigned long long>();
      if (value > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
        throw std::invalid_argument("a whole number is out of range: " + json.dump());
      target = static_cast<T>(value);
      return;
    }
    if (!json.is_number_integer()) refuse("a whole number");
    const auto value = json.get<long long>();
    if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
        value > static_cast<long long>(std::numeric_limits<T>::max()))
      throw std::invalid_argument("a whole number is out of range: " + json.dump());
    target = static_cast<T>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) refuse("a number");
    const double value = json.get<double>();
    if (std::abs(value) > double(std::numeric_limits<T>::max()))
      throw std::invalid_argument("a number is out of range: " + json.dump());
    target = static_cast<T>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) refuse("a text");
    target = json.get<std::string>();
  } else if constexpr (NamedEnum<T>) {
    const auto member =
        json.is_string() ? engine::enumFromName<T>(json.get_ref<const std::string&>()) : std::nullopt;
    if (!member) refuse((EnumNameList<T>()).c_str());
    target = *member;
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    if (!json.is_array() || json.size() != 3 || !json[0].is_number() || !json[1].is_number() ||
        !json[2].is_number())
      refuse("a 3D vector [x, y, z]");
    target = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
  } else if constexpr (DescribedRecord<T>) {
    // The record's own from_json when it has one, so its checks and repairs run here too.
    T read{};
    if constexpr (requires { from_json(json, read); })
      from_json(json, read);
    else
      ReadFields(json, read);
    target = std::move(read);
  } else if constexpr (requires { JsonValue<T>::read(json, target); }) {
    JsonValue<T>::read(json, target);
  } else {
    static_assert(
        requires {
          typename T::value_type;
          target.push_back(std::declval<typename T::value_type>());
        },
        "describe this type's JSON form");
    if (!json.is_array()) refuse("a list");
    T list;
    for (size_t i = 0; i < json.size(); ++i) {
      typename T::value_type entry{};
      try {
        ValueFromJson(json[i], entry);
      } catch (const std::exception& error) {
        throw std::invalid_argument("entry " + std::to_string(i) + ": " + error.what());
      }
      list.push_back(std::move(entry));
    }
    target = std::move(list);
  }
}

// An enumeration of this namespace with a name table is stored as its member's name and read back from
// that exact name, also outside records (nlohmann::json(TypeUnlock::Ads) is "Ads").
template <NamedEnum E>
void to_json(nlohmann::json& json, E value) {
  json = ValueToJson(value);
}
template <NamedEnum E>
void from_json(const nlohmann::json& json, E& value) {
  ValueFromJson(json, value);
}

}  // namespace gunsim
