// The animator controller of a mode-2 gun model: its states, their clips made from the gun's
// placements and kick, and the transitions on the three parameters "Shoot", "Reload" and "Scope".
//
//   Idle --Reload--> Reload --(clip done, Reload off)--> Idle
//   Idle --Scope---> ScopeIn --(clip done)--> Scoped --Scope off--> ScopeOut --(clip done)--> Idle
//   Idle --Shoot---> Shoot --(clip done, Shoot off)--> Idle
//   Scoped --Shoot--> ScopedShoot --(clip done, Shoot off)--> Scoped;  Scoped --Reload--> Reload
//
// The shot clips kick the gun back and up and light the muzzle flash for its first frames; the
// reload tilts the gun, drops the magazine out of sight and brings a fresh one in; the scope raises
// the gun from the hip to the eye (a gun with a scope hides its model at the eye, where the lens
// picture takes over).
#pragma once

#include <memory>

#include "content/fps/gun_model_spec.h"
#include "engine/render/animator_controller.h"

namespace gunsim::fps {

namespace gun_states {
inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kShoot = "Shoot";
inline constexpr const char* kReload = "Reload";
inline constexpr const char* kScopeIn = "ScopeIn";
inline constexpr const char* kScoped = "Scoped";
inline constexpr const char* kScopedShoot = "ScopedShoot";
inline constexpr const char* kScopeOut = "ScopeOut";
}  // namespace gun_states

// Paths below the gun's root that the clips move.
namespace gun_paths {
inline constexpr const char* kModel = "Model";
inline constexpr const char* kMagazine = "Model/Magazine";
inline constexpr const char* kAction = "Model/Action";
inline constexpr const char* kFlash = "Model/Flash";
}  // namespace gun_paths

// Seconds the muzzle flash shows, and the raise to the eye takes.
inline constexpr double kFlashSeconds = 0.045;
inline constexpr double kRaiseSeconds = 0.25;

std::shared_ptr<const engine::AnimatorController> BuildGunController(const GunModelSpec& gun);

}  // namespace gunsim::fps
