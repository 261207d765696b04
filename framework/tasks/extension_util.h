// ExtensionUtil: resetting a component's transform, and a random element of a list or an array.
#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace engine {
class Component;
}

namespace gunsim {

class ExtensionUtil {
 public:
  ExtensionUtil() = delete;

  static constexpr const char* kEmptyList = "The list get random need count > 0";
  static constexpr const char* kEmptyArray = "The array get random need count > 0";

  // World position (0, 0, 0), local scale (1, 1, 1) and the identity world rotation, in that order.
  static void ResetTransform(engine::Component& component);

  // An element at an index drawn uniformly from the engine's random source; an empty list throws
  // std::invalid_argument(kEmptyList), an empty array std::invalid_argument(kEmptyArray).
  template <class T>
  static const T& PickARandom(const std::vector<T>& list) {
    if (list.empty()) throw std::invalid_argument(kEmptyList);
    return list[size_t(engine::random().range(0, int(list.size())))];
  }
  template <class T>
  static const T& PickARandom(std::span<const T> array) {
    if (array.empty()) throw std::invalid_argument(kEmptyArray);
    return array[size_t(engine::random().range(0, int(array.size())))];
  }
  template <class T, size_t N>
  static const T& PickARandom(const std::array<T, N>& array) {
    return PickARandom(std::span<const T>(array));
  }
};

}  // namespace gunsim
