// The clips of a mode-2 gun, built from its placements.
#include "content/fps/gun_animation.h"

#include <algorithm>
#include <string>

#include "engine/render/animation_clip.h"

namespace gunsim::fps {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Vec3;

// Turns one GunModelSpec into an animator controller: small helpers write keyframes into clips,
// and BuildGunController joins the clips to states and transitions. The hip and eye placements
// anchor the clips, so a state change starts where the last clip ended, except for a reload from
// the eye, which starts at the hip. The clips find their targets by path, so the gun_paths names
// must match the objects BuildGunModel creates. MakeGunKit calls this once per kit and keeps the
// result there.
constexpr const char* kRoot = "";
constexpr double kKickPeak = 0.03;     // seconds to the top of the kick
constexpr double kKickSettle = 0.12;   // the gun is back in place by then (or at the clip's end)
constexpr double kIdleSeconds = 2.4;   // one breath of the idle sway
constexpr float kBreath = 0.003f;      // metres of idle sway
constexpr double kManualAction = 0.2;  // shot clips longer than this work a pump or a bolt

// Active is keyed with a Vec3 like the other properties; on and off differ in x alone.
const Vec3 kOn{1, 0, 0};
const Vec3 kOff{0, 0, 0};

std::shared_ptr<AnimationClip> NewClip(const std::string& name) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  return clip;
}

// Position and turn are keyed at the same time so they stay in step. Both are full local values,
// not offsets from the current pose.
void Pose(AnimationClip& clip, double time, const Placement& at) {
  clip.key(kRoot, AnimatedProperty::LocalPosition, time, at.position);
  clip.key(kRoot, AnimatedProperty::LocalEulerAngles, time, at.euler);
}

// Where the kick of a shot takes the gun from `from`: back along its own axis and a little up.
Placement Kicked(const Placement& from, float kick, float climb) {
  // The offset is turned by the gun's own angles, so a canted gun recoils along its barrel. A kick
  // of 0.05 gives (0, 0.01, -0.05) before that turn.
  Vec3 back = engine::Quat::fromEuler(from.euler).rotate({0, 0.2f * kick, -kick});
  return {from.position + back, from.euler + Vec3{-climb, 0, 0}};
}

// The first and last poses are equal, so the looping states repeat without a jump; the top of the
// breath comes at 1.2 seconds.
void Breathing(AnimationClip& clip, const Placement& at) {
  Placement up{at.position + Vec3{0, kBreath, 0}, at.euler};
  Pose(clip, 0, at);
  Pose(clip, kIdleSeconds / 2, up);
  Pose(clip, kIdleSeconds, at);
}

// Hides from `from` to `until`; a negative `until` leaves the model hidden to the clip's end. With
// `from` at 0 the opening key is already off, so both keys at time 0 agree.
void HideModel(AnimationClip& clip, double from, double until = -1) {
  clip.key(gun_paths::kModel, AnimatedProperty::Active, 0, from > 0 ? kOn : kOff);
  clip.key(gun_paths::kModel, AnimatedProperty::Active, from, kOff);
  if (until >= 0) clip.key(gun_paths::kModel, AnimatedProperty::Active, until, kOn);
}

// One builder serves the hip and the eye. `strength` scales the kick and climb but not the timing,
// so the scoped shot at 0.6 lasts as long as the hip shot.
std::shared_ptr<AnimationClip> ShotClip(const GunModelSpec& gun, const std::string& name, const Placement& at,
                                        float strength) {
  auto clip = NewClip(name);
  const double length = gun.shotSeconds;
  // A clip shorter than 0.12 seconds settles at its own end, which keeps this pose from landing
  // past the clip.
  const double settle = std::min(kKickSettle, length);
  Pose(*clip, 0, at);
  Pose(*clip, std::min(kKickPeak, length), Kicked(at, gun.kick * strength, gun.climb * strength));
  Pose(*clip, settle, at);
  Pose(*clip, length, at);
  clip->key(gun_paths::kFlash, AnimatedProperty::Active, 0, kOn)
      .key(gun_paths::kFlash, AnimatedProperty::Active, kFlashSeconds, kOff);
  // The action runs back with the kick, or is worked by hand after it (a pump, a bolt).
  const Vec3 back{0, 0, -gun.actionTravel};
  // A 0.8 second shot waits for the gun to settle at 0.12, has the action fully back at 0.426 and
  // home at 0.8. A 0.1 second shot starts at 0, peaks at 0.02 and is home at 0.07.
  const double start = length > kManualAction ? settle : 0.0;
  const double peak = length > kManualAction ? start + 0.45 * (length - start) : 0.02;
  const double home = length > kManualAction ? length : std::min(0.07, length);
  clip->key(gun_paths::kAction, AnimatedProperty::LocalPosition, start, {})
      .key(gun_paths::kAction, AnimatedProperty::LocalPosition, peak, back)
      .key(gun_paths::kAction, AnimatedProperty::LocalPosition, home, {});
  return clip;
}

// Key times are fractions of reloadSeconds, so the steps keep their order at any positive length.
// The clip starts and ends at the hip even when entered from Scoped; if Scope is still on, Idle
// then raises the gun again.
std::shared_ptr<AnimationClip> ReloadClip(const GunModelSpec& gun) {
  auto clip = NewClip(gun_states::kReload);
  const double l = gun.reloadSeconds;
  Placement tilted{gun.hip.position + Vec3{-0.01f, -0.02f, 0}, gun.hip.euler + Vec3{12, -6, 28}};
  Pose(*clip, 0, gun.hip);
  Pose(*clip, 0.15 * l, tilted);
  Pose(*clip, 0.85 * l, tilted);
  Pose(*clip, l, gun.hip);
  // Out below the gun and out of sight, then a fresh one from below, pushed home.
  const Vec3 in = gun.magazinePivot;
  // Measured from the pivot because the keys replace the magazine's local position, which
  // BuildGunModel sets to that same pivot.
  const Vec3 out = in + Vec3{0, -0.28f, 0.02f};
  const Vec3 straight{}, swung{-18, 0, 0};
  clip->key(gun_paths::kMagazine, AnimatedProperty::LocalPosition, 0, in)
      .key(gun_paths::kMagazine, AnimatedProperty::LocalPosition, 0.2 * l, in)
      .key(gun_paths::kMagazine, AnimatedProperty::LocalPosition, 0.38 * l, out)
      .key(gun_paths::kMagazine, AnimatedProperty::LocalPosition, 0.55 * l, out)
      .key(gun_paths::kMagazine, AnimatedProperty::LocalPosition, 0.78 * l, in)
      .key(gun_paths::kMagazine, AnimatedProperty::LocalPosition, l, in);
  clip->key(gun_paths::kMagazine, AnimatedProperty::LocalEulerAngles, 0.2 * l, straight)
      .key(gun_paths::kMagazine, AnimatedProperty::LocalEulerAngles, 0.38 * l, swung)
      .key(gun_paths::kMagazine, AnimatedProperty::LocalEulerAngles, 0.55 * l, swung)
      .key(gun_paths::kMagazine, AnimatedProperty::LocalEulerAngles, 0.78 * l, straight);
  // Both switches happen while the magazine rests at its low point, between 0.38 and 0.55 of the
  // clip. In a 2 second reload it is gone from 0.8 to 1.1 seconds.
  clip->key(gun_paths::kMagazine, AnimatedProperty::Active, 0, kOn)
      .key(gun_paths::kMagazine, AnimatedProperty::Active, 0.4 * l, kOff)
      .key(gun_paths::kMagazine, AnimatedProperty::Active, 0.55 * l, kOn);
  // The action racked at the end.
  const Vec3 back{0, 0, -gun.actionTravel};
  // Racking starts after the magazine is home at 0.78 and ends before the gun is back at the hip.
  clip->key(gun_paths::kAction, AnimatedProperty::LocalPosition, 0.86 * l, {})
      .key(gun_paths::kAction, AnimatedProperty::LocalPosition, 0.91 * l, back)
      .key(gun_paths::kAction, AnimatedProperty::LocalPosition, 0.97 * l, {});
  return clip;
}

// From one placement to another over the raise, quick at first and settling at the end.
std::shared_ptr<AnimationClip> RaiseClip(const std::string& name, const Placement& from,
                                         const Placement& to) {
  // With a 0.25 second raise, 70% of the way is done at 0.1 seconds and 94% at 0.175. Angles blend
  // as plain numbers, so 350 to 10 would swing the long way round.
  auto clip = NewClip(name);
  auto between = [&](float t) {
    return Placement{engine::lerp(from.position, to.position, t), engine::lerp(from.euler, to.euler, t)};
  };
  Pose(*clip, 0, from);
  Pose(*clip, kRaiseSeconds * 0.4, between(0.7f));
  Pose(*clip, kRaiseSeconds * 0.7, between(0.94f));
  Pose(*clip, kRaiseSeconds, to);
  return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> BuildGunController(const GunModelSpec& gun) {
  using namespace gun_states;
  const bool lens = gun.type == TypeGun3D::Scope;
  auto idle = NewClip(kIdle);
  Breathing(*idle, gun.hip);
  auto scoped = NewClip(kScoped);
  Breathing(*scoped, gun.eye);
  auto scopeIn = RaiseClip(kScopeIn, gun.hip, gun.eye);
  auto scopeOut = RaiseClip(kScopeOut, gun.eye, gun.hip);
  // The three clips hand over to each other: the model vanishes 0.22 seconds into the raise, stays
  // hidden while scoped and returns 0.03 seconds into the lowering.
  if (lens) {
    HideModel(*scopeIn, kRaiseSeconds * 0.88);
    HideModel(*scoped, 0);
    HideModel(*scopeOut, 0, kRaiseSeconds * 0.12);
  }

  auto c = std::make_shared<engine::AnimatorController>();
  c->name = gun.templateName;
  c->parameters = {{"Shoot", false}, {"Reload", false}, {"Scope", false}};
  // Each length repeats the last key time of its clip, so change both together. Only Idle and
  // Scoped loop.
  c->states = {
      {kIdle, kIdleSeconds, true, idle},
      {kShoot, gun.shotSeconds, false, ShotClip(gun, kShoot, gun.hip, 1.f)},
      {kReload, gun.reloadSeconds, false, ReloadClip(gun)},
      {kScopeIn, kRaiseSeconds, false, scopeIn},
      {kScoped, kIdleSeconds, true, scoped},
      {kScopedShoot, gun.shotSeconds, false, ShotClip(gun, kScopedShoot, gun.eye, 0.6f)},
      {kScopeOut, kRaiseSeconds, false, scopeOut},
  };
  // The last flag makes a transition wait for the clip's end. ScopeIn has no condition, so letting
  // go of Scope during the raise still passes through Scoped before lowering. Shoot must be off to
  // leave a shot state.
  c->transitions = {
      {kIdle, kReload, {{"Reload", true}}, false},
      {kIdle, kScopeIn, {{"Scope", true}}, false},
      {kIdle, kShoot, {{"Shoot", true}}, false},
      {kShoot, kIdle, {{"Shoot", false}}, true},
      {kReload, kIdle, {{"Reload", false}}, true},
      {kScopeIn, kScoped, {}, true},
      {kScoped, kScopeOut, {{"Scope", false}}, false},
      {kScoped, kReload, {{"Reload", true}}, false},
      {kScoped, kScopedShoot, {{"Shoot", true}}, false},
      {kScopedShoot, kScoped, {{"Shoot", false}}, true},
      {kScopeOut, kIdle, {}, true},
  };
  return c;
}

}  // namespace gunsim::fps
