// Movement arithmetic: Bezier points against known values, the quadratic velocity, and the jumps.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/extensions/movement_extend.h"
#include "framework/extensions/vector_extend.h"

namespace {

using gunsim::MovementExtend;

TEST(Movement, BezierPointsOfKnownCurves) {
  struct Case {
    float t;
    std::vector<float> points;
    float value;
  };
  for (const Case& c : std::vector<Case>{{0.5f, {0, 1}, 0.5f},
                                         {0.5f, {0, 1, 0}, 0.5f},
                                         {0.25f, {0, 1, 0}, 0.375f},
                                         {0.5f, {}, 0},
                                         {3, {5}, 5},
                                         {0.5f, {0, 0, 0, 8}, 1},
                                         {2, {0, 1}, 2}}) {  // t is not clamped
    SCOPED_TRACE(testing::Message() << "t " << c.t << " with " << c.points.size() << " points");
    EXPECT_NEAR(MovementExtend::CalculateBezier(c.t, c.points), c.value, 1e-5);
  }
  // A long curve: the binomials stay exact in double where integer factorials would overflow.
  const std::vector<float> ones(31, 1.f);
  EXPECT_NEAR(MovementExtend::CalculateBezier(0.37f, ones), 1.f, 1e-5);
  const std::array<engine::Vec3, 3> arc{engine::Vec3{0, 0, 0}, engine::Vec3{1, 2, 0}, engine::Vec3{2, 0, 0}};
  const engine::Vec3 top = MovementExtend::CalculateBezier(0.5f, arc);
  EXPECT_NEAR(top.x, 1, 1e-5);
  EXPECT_NEAR(top.y, 1, 1e-5);
  EXPECT_EQ(MovementExtend::CalculateBezier(0.5f, std::span<const engine::Vec3>()).x, 0);
}

TEST(Movement, QuadraticVelocityClampsItsParameter) {
  const engine::Vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 1};
  const engine::Vec3 beyond = MovementExtend::CalculateQuadraticVelocity(2, p0, p1, p2);
  const engine::Vec3 end = MovementExtend::CalculateQuadraticVelocity(1, p0, p1, p2);
  EXPECT_EQ(beyond.x, end.x);
  EXPECT_FLOAT_EQ(end.x, 2 * (p2.x - p1.x));
  EXPECT_FLOAT_EQ(end.z, 2 * (p2.z - p1.z));
  EXPECT_FLOAT_EQ(MovementExtend::CalculateQuadraticVelocity(0, p0, p1, p2).y, 4);
}

TEST(Movement, JumpsOfKnownHeightsAndTimes) {
  const gunsim::JumpData jump = MovementExtend::CalculateJumpData(2, 0, 1);
  EXPECT_FLOAT_EQ(jump.gravity, -16);
  EXPECT_FLOAT_EQ(jump.initialVelocity, 8);

  float time = 0;
  const gunsim::JumpData3D arc = MovementExtend::CalculateJumpData({0, 0, 0}, {4, 0, 0}, 2, -16, time);
  EXPECT_FLOAT_EQ(time, 1);
  EXPECT_FLOAT_EQ(arc.gravity.y, -16);
  EXPECT_FLOAT_EQ(arc.initialVelocity.x, 4);
  EXPECT_FLOAT_EQ(arc.initialVelocity.y, 8);
  const engine::Vec3 half = gunsim::JumpDataExtend::GetPositionAtTime(arc, 0.5f);
  EXPECT_FLOAT_EQ(half.x, 2);
  EXPECT_FLOAT_EQ(half.y, 2);
  const engine::Vec3 landed = gunsim::JumpDataExtend::GetPositionAtTime(arc, 1);
  EXPECT_FLOAT_EQ(landed.x, 4);
  EXPECT_NEAR(landed.y, 0, 1e-5);

  // The overshooting jump lands on its end at t, whatever the offset on x.
  const gunsim::JumpData3D over = MovementExtend::CalculateJumpData({0, 0, 0}, {1, 0, 0}, {2, 1, 0}, 1);
  const engine::Vec3 end = gunsim::JumpDataExtend::GetPositionAtTime(over, 1);
  EXPECT_NEAR(end.x, 1, 1e-4);
  EXPECT_NEAR(end.y, 0, 1e-4);
  EXPECT_FLOAT_EQ(over.gravity.y, -2);
  // The y arc counts the start's own height: the same jump one unit up is steeper.
  EXPECT_FLOAT_EQ(MovementExtend::CalculateJumpData({0, 3, 0}, {0, 3, 0}, {0, 1, 0}, 1).gravity.y, -8);
}

TEST(Movement, ComponentWiseProducts) {
  const engine::Vec3 p = gunsim::VectorExtend::Multi(engine::Vec3{1, 2, 3}, engine::Vec3{4, 5, 6});
  EXPECT_EQ(p.y, 10);
  EXPECT_EQ(gunsim::VectorExtend::Multi(engine::Vec3{1, 2, 3}, 2, 0, -1).z, -3);
  EXPECT_EQ(gunsim::VectorExtend::Multi(engine::Vec2{2, 3}, engine::Vec2{4, 5}).y, 15);
}

}  // namespace
