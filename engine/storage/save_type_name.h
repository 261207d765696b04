// The type tag that the save library stores with every value, so that a load of another type fails.
//
// Specialise SaveTypeName for a saved record to give it a tag that stays the same when the class is
// renamed or moved:
//
//   template <> struct engine::SaveTypeName<gunsim::DataPlayer> {
//     static std::string name() { return "DataPlayer"; }
//   };
//
// Without a specialisation: "bool", "int8" ... "int64", "uint8" ... "uint64", "float", "double" and
// "long double" for arithmetic types, "string" for std::string, "list<" + the element's tag + ">" for
// std::vector, and otherwise the C++ name of the type ("gunsim::DataPlayer"), which is stable from run
// to run but changes with the class's name.
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// The readable C++ name of a type ("gunsim::DataPlayer"), or the compiler's name when it has none.
std::string readableTypeName(const std::type_info& type);

template <class T, class Enable = void>
struct SaveTypeName {
  static std::string name() { return readableTypeName(typeid(T)); }
};

template <class T>
struct SaveTypeName<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
  static std::string name() {
    if constexpr (std::is_same_v<T, bool>) {
      return "bool";
    } else if constexpr (std::is_floating_point_v<T>) {
      if constexpr (std::is_same_v<T, float>) return "float";
      if constexpr (std::is_same_v<T, double>) return "double";
      return "long double";
    } else {
      // Integers by width, so that int and a 32-bit long share a tag and int and int64_t do not.
      return std::string(std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8);
    }
  }
};

template <>
struct SaveTypeName<std::string> {
  static std::string name() { return "string"; }
};

template <class T>
struct SaveTypeName<std::vector<T>> {
  static std::string name() { return "list<" + SaveTypeName<T>::name() + ">"; }
};

}  // namespace engine
