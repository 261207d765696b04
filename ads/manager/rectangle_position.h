// RectanglePosition: where an MREC sits on screen; None in a show request means the settings' position.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

// None is 0, so a value-initialised position already asks for the place given in the settings.
enum class RectanglePosition : int32_t {
  None = 0,
  Center = 1,
  Left = 2,
  Right = 3,
  Top = 4,
  Bottom = 5,
  TopLeft = 6,
  TopRight = 7,
  BottomLeft = 8,
  BottomRight = 9
};

}  // namespace gunsim

// Stands outside namespace gunsim because a specialisation of an engine template cannot be
// declared inside an unrelated namespace.
template <>
struct engine::EnumNames<gunsim::RectanglePosition> {
  using P = gunsim::RectanglePosition;
  // Pairs each enumerator with its own spelling. The compiler does not check that the table is
  // complete, so a new position needs a row here as well as a value above.
  static constexpr std::pair<P, std::string_view> entries[] = {{P::None, "None"},
                                                               {P::Center, "Center"},
                                                               {P::Left, "Left"},
                                                               {P::Right, "Right"},
                                                               {P::Top, "Top"},
                                                               {P::Bottom, "Bottom"},
                                                               {P::TopLeft, "TopLeft"},
                                                               {P::TopRight, "TopRight"},
                                                               {P::BottomLeft, "BottomLeft"},
                                                               {P::BottomRight, "BottomRight"}};
};
