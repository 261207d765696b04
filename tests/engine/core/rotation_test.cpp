// Rotation maths held against a widely used maths library (GLM, in double precision) on seeded inputs:
// Euler angles read and written back, angle-axis turns, look rotations and long chains of rotations.
#define GLM_ENABLE_EXPERIMENTAL
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Builds each rotation twice, once with the engine's float quaternions and once with GLM in
// doubles, and bounds the angle between the two. The helpers convert values to GLM and measure
// differences in ways that ignore a quaternion's sign and whole turns of an angle. Seeded random
// inputs cover the broad range, while tables of named cases cover the gimbal, degenerate axes and
// up hints close to forward. The last test chains many turns on a real transform to check that its
// length stays at one.
constexpr double kPi = 3.14159265358979323846;
double radians(double degrees) { return degrees * kPi / 180; }
double degrees(double radians) { return radians * 180 / kPi; }

// GLM's constructor takes w first, whereas the engine's Quat lists it last.
glm::dquat toGlm(Quat q) { return glm::dquat(q.w, q.x, q.y, q.z); }
glm::dvec3 toGlm(Vec3 v) { return glm::dvec3(v.x, v.y, v.z); }

// The angle in degrees of the turn from one rotation to the other (0 when they are the same).
double turnBetween(const glm::dquat& a, const glm::dquat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped; otherwise equal
  // rotations could read as a full turn apart.
  const double d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  // Rounding can lift the dot product just above 1, where acos gives NaN. The factor 2 is there
  // because a quaternion holds half the angle.
  return degrees(2 * std::acos(std::min(1.0, d)));
}

// The reference for our order (Z, then X, then Y): the matrix Ry * Rx * Rz.
glm::dquat referenceFromEuler(Vec3 e) {
  // The arguments follow the Y, X, Z in the function's name, not the field order of Vec3.
  return glm::quat_cast(glm::eulerAngleYXZ(radians(e.y), radians(e.x), radians(e.z)));
}

// Two angles in degrees the same up to whole turns.
double angleGap(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  // For 359.9 and 0.1 the remainder is 359.8, and the shorter way round gives 0.2.
  return std::min(d, 360 - d);
}

TEST(RotationAgainstReference, EulerAnglesBuildTheSameRotationAndReadBackAsTheReferenceReadsThem) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> turn(-180, 180), pitch(-90, 90), nearGimbal(-1.2f, 1.2f);
  for (int i = 0; i < 4000; ++i) {
    // Half anywhere, half within 1.2 degrees of straight up or down.
    const float p = i % 2 ? pitch(random) : (i % 4 ? 90 : -90) + nearGimbal(random);
    // An offset of up to 1.2 can carry the pitch past vertical, for example to 91.2, so it is cut
    // back to 90.
    const Vec3 e{std::clamp(p, -90.f, 90.f), turn(random), turn(random)};
    const glm::dquat reference = referenceFromEuler(e);
    const Quat q = Quat::fromEuler(e);
    ASSERT_LT(turnBetween(toGlm(q), reference), 1e-4) << "fromEuler of " << engine::toString(e);

    const Vec3 read = q.toEuler();
    // Near the gimbal different angle triples describe the same rotation, so the angles are turned
    // back into a rotation and compared as such, not one by one.
    const glm::dquat rebuilt = toGlm(Quat::fromEuler(read));
    ASSERT_LT(turnBetween(rebuilt, reference), 2e-4)
        << "reading " << engine::toString(e) << " gave " << engine::toString(read);
    double yaw, pitchRead, roll;
    glm::extractEulerAngleYXZ(glm::mat4_cast(reference), yaw, pitchRead, roll);
    // The engine reads angles from 0 up to 360 while the reference gives signed ones, so -30 and
    // 330 must count as equal.
    ASSERT_LT(angleGap(read.x, degrees(pitchRead)), 2e-4) << engine::toString(e);
    // Away from the gimbal, where yaw and roll are told apart, they read as the reference reads them.
    if (std::fabs(std::fabs(e.x) - 90) > 0.5f) {
      ASSERT_LT(angleGap(read.y, degrees(yaw)), 1e-3) << engine::toString(e);
      ASSERT_LT(angleGap(read.z, degrees(roll)), 1e-3) << engine::toString(e);
    }
  }
}

struct NearGimbal {
  float pitch;
};

class EulerNearTheGimbal : public testing::TestWithParam<NearGimbal> {};

// Takes the approach to vertical in small steps on both sides. Yaw and roll may trade with each
// other there, so only the pitch and the resulting rotation are checked.
TEST_P(EulerNearTheGimbal, PitchReadsAsItIsAndWritingItBackDoesNotTurnTheObject) {
  const Vec3 e{GetParam().pitch, 30, 20};
  const Quat q = Quat::fromEuler(e);
  const Vec3 read = q.toEuler();
  EXPECT_LT(angleGap(read.x, e.x), 1e-3) << "read " << engine::toString(read);
  EXPECT_LT(turnBetween(toGlm(Quat::fromEuler(read)), toGlm(q)), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, EulerNearTheGimbal,
                         testing::Values(NearGimbal{89.19f}, NearGimbal{89.5f}, NearGimbal{89.9f},
                                         NearGimbal{89.99f}, NearGimbal{89.999f}, NearGimbal{-89.19f},
                                         NearGimbal{-89.9f}, NearGimbal{-89.999f}),
                         [](const testing::TestParamInfo<NearGimbal>& info) {
                           const float p = info.param.pitch;
                           // Test names may hold only letters, digits and underscores, so the sign
                           // becomes a word and the fraction is scaled away: 89.19 becomes
                           // plus_89190_millidegrees.
                           return std::string(p < 0 ? "minus_" : "plus_") +
                                  std::to_string(int(std::lround(std::fabs(p) * 1000))) + "_millidegrees";
                         });

// At vertical pitch yaw and roll turn about the same line, so only their combination can be read
// back: 30 - 20 = 10 looking down and 30 + 20 = 50 looking up.
TEST(Euler, AtTheGimbalTheTurnIsReadAsYawAndTheRollAsZero) {
  EXPECT_EQ(Quat::fromEuler({90, 30, 20}).toEuler().z, 0.f);
  EXPECT_NEAR(Quat::fromEuler({90, 30, 20}).toEuler().y, 10, 1e-3) << "straight down: yaw - roll";
  EXPECT_NEAR(Quat::fromEuler({-90, 30, 20}).toEuler().y, 50, 1e-3) << "straight up: yaw + roll";
  EXPECT_NEAR(Quat::fromEuler({90, 30, 20}).toEuler().x, 90, 1e-4);
  // Pitch is read in the range from 0 to 360, so -90 comes back as 270.
  EXPECT_NEAR(Quat::fromEuler({-90, 30, 20}).toEuler().x, 270, 1e-4);
}

struct AxisCase {
  const char* name;
  Vec3 axis;
  Vec3 direction;  // the unit axis it stands for; zero for "no turn"
};

class AngleAxis : public testing::TestWithParam<AxisCase> {};

TEST_P(AngleAxis, AZeroAxisIsNoTurnAndAShortOneIsADirection) {
  const AxisCase c = GetParam();
  for (float angle : {90.f, -45.f, 180.f}) {
    const Quat q = Quat::angleAxis(angle, c.axis);
    // The length is checked apart from the angle because turnBetween normalises its inputs and
    // would hide a wrong one.
    EXPECT_NEAR(q.length(), 1, 1e-6) << "a quaternion of any other length shrinks what it turns";
    const glm::dquat expected =
        c.direction == Vec3{} ? glm::dquat(1, 0, 0, 0) : glm::angleAxis(radians(angle), toGlm(c.direction));
    EXPECT_LT(turnBetween(toGlm(q), expected), 1e-4) << angle;
  }
}

const float kInfinity = std::numeric_limits<float>::infinity();
const float kNan = std::numeric_limits<float>::quiet_NaN();

// The squares of the tiny axis are around 1e-39, below float's normal range, and the square of the
// subnormal one is zero. A length taken from plain float squares would lose these directions, yet
// they must still count. Axes with NaN or infinity are expected to give no turn.
INSTANTIATE_TEST_SUITE_P(
    Table, AngleAxis,
    testing::Values(AxisCase{"zero", {0, 0, 0}, {}}, AxisCase{"unit", {0, 1, 0}, {0, 1, 0}},
                    AxisCase{"long", {0, 0, 250}, {0, 0, 1}}, AxisCase{"short", {1e-7f, 0, 0}, {1, 0, 0}},
                    AxisCase{"tiny", {0, 3e-20f, 4e-20f}, {0, 0.6f, 0.8f}},
                    AxisCase{"subnormal", {0, 0, 1e-40f}, {0, 0, 1}}, AxisCase{"nan", {kNan, 0, 1}, {}},
                    AxisCase{"infinite", {kInfinity, 0, 0}, {}}),
    [](const testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

TEST(RotationAgainstReference, AngleAxisTurnsAsTheReferenceAboutAnyAxis) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> component(-1, 1), angle(-360, 360), exponent(-30, 3);
  for (int i = 0; i < 2000; ++i) {
    const Vec3 direction{component(random), component(random), component(random)};
    // The exponent is drawn evenly, so axis lengths spread over some 33 powers of ten instead of
    // crowding at the large end.
    const float scale = std::pow(10.f, exponent(random));
    const Vec3 axis = direction * scale;
    // An axis of zero has no direction, and normalising it for the reference would divide by zero.
    if (axis == Vec3{}) continue;
    const float a = angle(random);
    const glm::dquat reference = glm::angleAxis(radians(a), glm::normalize(toGlm(axis)));
    const Quat q = Quat::angleAxis(a, axis);
    ASSERT_LT(turnBetween(toGlm(q), reference), 1e-4) << engine::toString(axis) << " " << a;
    // Turning a vector as well checks rotate() and its direction of turn, not just the
    // quaternion's components.
    const glm::dvec3 v = reference * glm::dvec3(0.3, -0.5, 0.8);
    const Vec3 turned = q.rotate({0.3f, -0.5f, 0.8f});
    ASSERT_NEAR(turned.x, v.x, 1e-5);
    ASSERT_NEAR(turned.y, v.y, 1e-5);
    ASSERT_NEAR(turned.z, v.z, 1e-5);
  }
}

// The angle in degrees between two directions.
double angleBetween(Vec3 a, glm::dvec3 b) {
  const glm::dvec3 x = glm::normalize(toGlm(a)), y = glm::normalize(b);
  // atan2 of the cross and dot products stays accurate for tiny angles, where acos is too flat
  // near 1 to resolve them.
  return degrees(std::atan2(glm::length(glm::cross(x, y)), glm::dot(x, y)));
}

struct LookCase {
  const char* name;
  double upOffForward;  // radians between the up hint and forward; pi for straight back
};

class LookRotation : public testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, PointsExactlyForwardHoweverCloseTheUpComesToIt) {
  const Vec3 forward{0.3f, 0.4f, -0.866f};
  const glm::dvec3 f = glm::normalize(toGlm(forward));
  // A unit vector square to forward, so the hint built from the two below has unit length and
  // leans away from forward by exactly the chosen angle.
  const glm::dvec3 side = glm::normalize(glm::cross(f, glm::dvec3(0, 1, 0)));
  const double off = GetParam().upOffForward;
  const glm::dvec3 hint = f * std::cos(off) + side * std::sin(off);
  // Converting the hint to float rounds it by up to about 3e-8 per component, so at 1e-7 radians
  // little of the sideways part is left to work with.
  const Quat q = Quat::lookRotation(forward, {float(hint.x), float(hint.y), float(hint.z)});
  EXPECT_NEAR(q.length(), 1, 1e-6);
  // A look rotation carries local +z onto forward.
  EXPECT_LT(angleBetween(q.rotate({0, 0, 1}), f), 1e-4) << "forward";
  // The up it picks stands square to forward.
  EXPECT_NEAR(angleBetween(q.rotate({0, 1, 0}), f), 90, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, LookRotation,
                         testing::Values(LookCase{"square", kPi / 2}, LookCase{"degree", 0.017},
                                         LookCase{"close", 1e-3}, LookCase{"closer", 1e-5},
                                         LookCase{"closest", 1e-7}, LookCase{"parallel", 0},
                                         LookCase{"straight_back", kPi}),
                         [](const testing::TestParamInfo<LookCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(LookRotation, AZeroForwardIsNoTurnAndAZeroUpPicksOne) {
  EXPECT_EQ(Quat::lookRotation({0, 0, 0}), Quat::identity());
  const Quat q = Quat::lookRotation({1, 0, 0}, {0, 0, 0});
  EXPECT_LT(angleBetween(q.rotate({0, 0, 1}), {1, 0, 0}), 1e-4);
}

TEST(RotationAgainstReference, LookRotationMatchesTheReference) {
  std::mt19937 random(99);
  std::uniform_real_distribution<float> component(-1, 1);
  int compared = 0;
  for (int i = 0; i < 2000; ++i) {
    const Vec3 forward{component(random), component(random), component(random)};
    const Vec3 up{component(random), component(random), component(random)};
    const glm::dvec3 f = toGlm(forward), u = toGlm(up);
    // The reference clamps short cross products, so it is only a reference where up stands clear of
    // forward.
    if (glm::length(f) < 1e-3 || glm::length(glm::cross(glm::normalize(f), u)) < 0.05) continue;
    // The left-handed variant is the one that maps +z onto forward; the right-handed one would map
    // -z.
    const glm::dquat reference = glm::quatLookAtLH(glm::normalize(f), u);
    ASSERT_LT(turnBetween(toGlm(Quat::lookRotation(forward, up)), reference), 1e-4)
        << engine::toString(forward) << " " << engine::toString(up);
    ++compared;
  }
  // Guards the filter above: if it skipped most samples, the loop would pass while comparing
  // almost nothing.
  EXPECT_GT(compared, 1500);
}

TEST(Quaternions, TheInverseUndoesAQuaternionOfAnyLength) {
  // Lengths other than one matter here. For w = 2 the inverse must have w = 0.5, whereas the bare
  // conjugate would leave a product of 4.
  for (Quat q : {Quat{0, 0, 0, 2}, Quat{1, 2, 3, 4}, Quat{0.5f, 0, 0, 0}, Quat{0, 0.7071f, 0, 0.7072f}}) {
    const Quat undone = q * q.inverse();
    EXPECT_NEAR(undone.w, 1, 1e-6);
    EXPECT_NEAR(undone.x, 0, 1e-6);
    EXPECT_NEAR(undone.y, 0, 1e-6);
    EXPECT_NEAR(undone.z, 0, 1e-6);
    const glm::dquat reference = glm::inverse(toGlm(q));
    EXPECT_NEAR(q.inverse().w, reference.w, 1e-6);
    EXPECT_NEAR(q.inverse().x, reference.x, 1e-6);
  }
  // A zero quaternion has no inverse or direction, so both calls fall back to the identity instead
  // of dividing by zero.
  EXPECT_EQ(Quat({0, 0, 0, 0}).inverse(), Quat::identity());
  EXPECT_EQ(Quat({0, 0, 0, 0}).normalized(), Quat::identity());
}

class Rotations : public testing_support::AppFixture {};

TEST_F(Rotations, AnObjectTurnedAHundredThousandTimesKeepsAUnitRotationThatFollowsTheReference) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> component(-1, 1), angle(-3, 3);
  engine::Transform& t = engine::createObject("Spinner")->transform();
  glm::dquat reference(1, 0, 0, 0);
  Quat drifting = Quat::identity();  // the same product, never renormalised
  for (int i = 0; i < 100000; ++i) {
    // The axis has z fixed at 1, so it can never be zero and each step is a proper turn.
    const Quat step = Quat::angleAxis(angle(random), {component(random), component(random), 1});
    t.setLocalRotation(t.localRotation() * step);
    drifting = drifting * step;
    reference = reference * toGlm(step);
  }
  EXPECT_NEAR(t.localRotation().length(), 1, 5e-6);
  // The control for the check above: the same steps without renormalising do drift, so the unit
  // length comes from the transform and not from harmless inputs.
  EXPECT_GT(std::fabs(drifting.length() - 1), 1e-5) << "without renormalising, the length drifts";
  // The bound is much looser than in the single-turn tests because float rounding adds up over
  // 100000 products.
  EXPECT_LT(turnBetween(toGlm(t.localRotation()), reference), 0.05);
  // Turning there and back leaves a point where it was.
  const Vec3 p{1, 2, 3};
  // The inverse must be applied to the already turned point, so any length error in the stored
  // rotation would show as a scaled result.
  const Vec3 back = t.localRotation().inverse().rotate(t.localRotation().rotate(p));
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 2, 1e-5);
  EXPECT_NEAR(back.z, 3, 1e-5);
}

}  // namespace
