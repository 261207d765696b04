// The easing set: known values, end points and which easings leave 0..1.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/easing.h"

namespace {

using engine::Ease;
using engine::evaluateEase;

// Samples evaluateEase against hand-worked values, at and beyond both end points, and across the
// range between them. The last two checks loop over EnumNames<Ease>::entries, so an easing added
// to that table is covered without an edit here, while the known values have to be extended by
// hand. Mirrored pairs help to work out a new row: at 0.5 an In curve is 1 minus its Out curve, as
// 0.234375 = 1 - 0.765625 for bounce.
TEST(Easing, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5) << engine::enumName(c.ease) << " at " << c.t;
}

TEST(Easing, EveryEasingStartsAtZeroAndEndsAtOne) {
  for (const auto& [ease, name] : engine::EnumNames<Ease>::entries) {
    // Compared exactly, with no tolerance, so that a finished tween can land on its end value and
    // not just close to it.
    EXPECT_EQ(evaluateEase(ease, 0), 0.f) << name;
    EXPECT_EQ(evaluateEase(ease, 1), 1.f) << name;
    EXPECT_EQ(evaluateEase(ease, -2), 0.f) << name << " clamps t";
    EXPECT_EQ(evaluateEase(ease, 3), 1.f) << name << " clamps t";
    EXPECT_EQ(engine::enumFromName<Ease>(name), ease);
  }
}

TEST(Easing, OnlyBackAndElasticLeaveTheUnitRange) {
  for (const auto& [ease, name] : engine::EnumNames<Ease>::entries) {
    // Starting from 0 and 1 means a curve that stays inside the unit range leaves both bounds
    // untouched.
    float low = 0, high = 1;
    for (int i = 1; i < 1000; ++i) {
      float v = evaluateEase(ease, i / 1000.f);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    // The expectation comes from the name, so an overshooting easing without Back or Elastic in
    // its name fails here.
    bool overshoots =
        name.find("Back") != std::string_view::npos || name.find("Elastic") != std::string_view::npos;
    EXPECT_EQ(low < -1e-4f || high > 1 + 1e-4f, overshoots) << name << " range " << low << ".." << high;
  }
  // Out-back passes 1 on its way; in-back dips below 0 first.
  EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.f);
  EXPECT_LT(evaluateEase(Ease::InBack, 0.3f), 0.f);
}

TEST(Easing, DefaultIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

}  // namespace
