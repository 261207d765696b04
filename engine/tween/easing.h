// The standard easing set: Linear and the In, Out and InOut forms of Sine, Quad, Cubic, Quart, Quint,
// Expo, Circ, Back, Elastic and Bounce. Every easing maps 0 to 0 and 1 to 1; Back and Elastic leave the
// range 0..1 on the way (Back overshoots by the classic 1.70158), and callers that need the overshoot
// read the value unclamped.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The easing a tween has unless it is given another: a quadratic ease-out, the usual default of
// tweening libraries.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for t in 0..1 (t outside is clamped).
float evaluateEase(Ease ease, float t);

template <>
struct EnumNames<Ease> {
  static constexpr std::pair<Ease, std::string_view> entries[] = {
      {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
      {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
      {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
      {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
      {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
      {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
      {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
      {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
      {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
      {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
      {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
      {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
      {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
      {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
      {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
      {Ease::InOutBounce, "InOutBounce"},
  };
};

}  // namespace engine
