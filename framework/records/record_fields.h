// Records described once: a table of a record's fields (JSON key and member), from which its JSON form
// is written and read. A missing field keeps the record's default; a field of the wrong type refuses the
// whole record ("field levelMode3: a list is expected, not \"three\""); see json_values.h for the values.
//
//   struct DataPlayer { int32_t currentGunMode_2 = 0; std::vector<int32_t> levelMode3; ... };
//   GUNSIM_RECORD(DataPlayer, currentGunMode_2, levelMode3, ...)   // fields, to_json and from_json
//
// GUNSIM_RECORD_FIELDS gives the table alone, for a record whose from_json also checks or repairs what it
// read (ReadFields, then the repairs); GUNSIM_DERIVED_RECORD_FIELDS puts a base record's fields first;
// GUNSIM_RECORD_FIELDS_FRIEND is the table inside a class whose fields are private. Write the macros in
// the record's namespace.
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/records/json_values.h"

namespace gunsim {

// One field: its key in the JSON object and the member that holds it.
template <class Owner, class Member>
struct RecordField {
  const char* key;
  Member Owner::*member;
};

template <class R>
nlohmann::json WriteFields(const R& record) {
  nlohmann::json json = nlohmann::json::object();
  std::apply([&](const auto&... field) { ((json[field.key] = ValueToJson(record.*field.member)), ...); },
             GunsimRecordFields(static_cast<const R*>(nullptr)));
  return json;
}

template <class R>
void ReadFields(const nlohmann::json& json, R& record) {
  if (!json.is_object()) throw std::invalid_argument("a record is expected, not " + json.dump());
  const auto readOne = [&](const auto& field) {
    const auto it = json.find(field.key);
    if (it == json.end()) return;
    try {
      ValueFromJson(*it, record.*field.member);
    } catch (const std::exception& error) {
      throw std::invalid_argument(std::string("field ") + field.key + ": " + error.what());
    }
  };
  std::apply([&](const auto&... field) { (readOne(field), ...); },
             GunsimRecordFields(static_cast<const R*>(nullptr)));
}

}  // namespace gunsim

// Applies macro to each further argument (C++20 __VA_OPT__ recursion, up to 256 arguments).
#define GUNSIM_PARENS ()
#define GUNSIM_EXPAND(...) GUNSIM_EXPAND3(GUNSIM_EXPAND3(GUNSIM_EXPAND3(GUNSIM_EXPAND3(__VA_ARGS__))))
#define GUNSIM_EXPAND3(...) GUNSIM_EXPAND2(GUNSIM_EXPAND2(GUNSIM_EXPAND2(GUNSIM_EXPAND2(__VA_ARGS__))))
#define GUNSIM_EXPAND2(...) GUNSIM_EXPAND1(GUNSIM_EXPAND1(GUNSIM_EXPAND1(GUNSIM_EXPAND1(__VA_ARGS__))))
#define GUNSIM_EXPAND1(...) __VA_ARGS__
#define GUNSIM_FOR_EACH(macro, ...) __VA_OPT__(GUNSIM_EXPAND(GUNSIM_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define GUNSIM_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(GUNSIM_FOR_EACH_AGAIN GUNSIM_PARENS(macro, __VA_ARGS__))
#define GUNSIM_FOR_EACH_AGAIN() GUNSIM_FOR_EACH_STEP

#define GUNSIM_RECORD_FIELD(member) ::gunsim::RecordField{#member, &GunsimRecord::member},

// The field table of Type; fields are read in the order given (the JSON object keeps its keys sorted).
#define GUNSIM_RECORD_FIELDS(Type, ...)                                   \
  inline constexpr auto GunsimRecordFields(const Type*) {                 \
    using GunsimRecord [[maybe_unused]] = Type;                           \
    return std::tuple{GUNSIM_FOR_EACH(GUNSIM_RECORD_FIELD, __VA_ARGS__)}; \
  }

// Base's fields, then Type's own.
#define GUNSIM_DERIVED_RECORD_FIELDS(Type, Base, ...)                                     \
  inline constexpr auto GunsimRecordFields(const Type*) {                                 \
    using GunsimRecord [[maybe_unused]] = Type;                                           \
    return std::tuple_cat(GunsimRecordFields(static_cast<const Base*>(nullptr)),          \
                          std::tuple{GUNSIM_FOR_EACH(GUNSIM_RECORD_FIELD, __VA_ARGS__)}); \
  }

// The table inside the class, for private fields.
#define GUNSIM_RECORD_FIELDS_FRIEND(Type, ...)                            \
  friend constexpr auto GunsimRecordFields(const Type*) {                 \
    using GunsimRecord [[maybe_unused]] = Type;                           \
    return std::tuple{GUNSIM_FOR_EACH(GUNSIM_RECORD_FIELD, __VA_ARGS__)}; \
  }

// to_json and from_json of Type from its field table; from_json reads into a fresh Type, so a missing
// field takes the default, not what the target held.
#define GUNSIM_RECORD_JSON(Type)                                                                          \
  inline void to_json(nlohmann::json& json, const Type& record) { json = ::gunsim::WriteFields(record); } \
  inline void from_json(const nlohmann::json& json, Type& record) {                                       \
    Type read{};                                                                                          \
    ::gunsim::ReadFields(json, read);                                                                     \
    record = std::move(read);                                                                             \
  }

#define GUNSIM_RECORD(Type, ...)          \
  GUNSIM_RECORD_FIELDS(Type, __VA_ARGS__) \
  GUNSIM_RECORD_JSON(Type)
