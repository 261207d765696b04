// Enum-to-name tables: specialise EnumNames<E> with a static `entries` array of {value, name}.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
struct EnumNames;  // template <> struct EnumNames<Mode> { static constexpr std::pair<Mode, std::string_view>
                   // entries[] = {...}; };

// The name of a value, or "" when the table has none.
template <class E>
constexpr std::string_view enumName(E value) {
  for (const auto& [v, name] : EnumNames<E>::entries)
    if (v == value) return name;
  return {};
}

// The value with this exact name, if any.
template <class E>
constexpr std::optional<E> enumFromName(std::string_view name) {
  for (const auto& [v, n] : EnumNames<E>::entries)
    if (n == name) return v;
  return std::nullopt;
}

}  // namespace engine
