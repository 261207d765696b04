// The settings and states of screen and pop-up animation (UIAnim).
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

enum class UIAnimStatus { IsHide = 0, IsShowing = 1, IsHiding = 2, IsShow = 3 };
enum class AnimType { None = 0, SlideIn = 1, SlideOut = 2, FadeIn = 3, FadeOut = 4 };
enum class MovePosition {
  ParentPosition = 0,
  TopScreenEdge = 1,
  RightScreenEdge = 2,
  BottomScreenEdge = 3,
  LeftScreenEdge = 4,
};
// Screen and Popup panels show one at a time within their kind.
enum class NavigationType { None = 0, Screen = 1, Popup = 2 };

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::UIAnimStatus> {
  using S = gunsim::UIAnimStatus;
  static constexpr std::pair<S, std::string_view> entries[] = {
      {S::IsHide, "IsHide"}, {S::IsShowing, "IsShowing"}, {S::IsHiding, "IsHiding"}, {S::IsShow, "IsShow"}};
};
