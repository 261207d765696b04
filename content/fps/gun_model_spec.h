// What a mode-2 gun model is made of, as data: its parts (boxes, cylinders and prisms in the gun's own
// space: +z towards the muzzle, +y up, +x to the gun's right), the tone of each, the groups the
// animations move (the magazine, the action), the points where the muzzle flash, the shot and the
// spent case appear, and its two placements in front of the camera (at the hip and at the eye) with
// the size of its kick.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/data/type_gun_3d.h"

namespace gunsim::fps {

enum class Shape { Box, Cylinder, Prism };
// Three tones of gunmetal, the gun's accent, and brass.
enum class Tone { Dark, Mid, Light, Accent, Brass };
// Which moving group a part belongs to: the body stays, the magazine drops out and comes back in a
// reload, the action (slide, pump, bolt, charging handle) runs back on every shot.
enum class Group { Body, Magazine, Action };

struct PartSpec {
  std::string name;
  Shape shape = Shape::Box;
  Group group = Group::Body;
  Tone tone = Tone::Mid;
  // Box: the size. Cylinder: x is the radius, z the length (along z). Prism: x is the width.
  engine::Vec3 size;
  // Centre of the part: in the gun's space for body and action parts, from the magazine's pivot for
  // magazine parts.
  engine::Vec3 position;
  engine::Vec3 euler;                 // local turn, degrees
  std::vector<engine::Vec2> outline;  // prism: the convex side view as (y, z) points
};

struct Placement {
  engine::Vec3 position;
  engine::Vec3 euler;
};

struct GunModelSpec {
  std::string templateName;  // "GunFps/SpecterVX", as the catalogue names it
  TypeGun3D type = TypeGun3D::Normal;
  engine::Color accent;
  std::vector<PartSpec> parts;
  engine::Vec3 magazinePivot;  // where the magazine group hangs, in the gun's space
  engine::Vec3 muzzle;         // the flash and the shot's smoke
  engine::Vec3 ejectionPort;   // where the spent case leaves
  float flashSize = 1;         // scale of the muzzle flash
  // What the eye lines up at the eye, in the gun's space: the dot of a red-dot sight, or the top of
  // the front sight (a bead, a post). Unused by guns with a scope, whose lens takes over the view.
  engine::Vec3 sight;
  Placement hip;               // under the gun parent (the camera's space)
  Placement eye;               // raised to the eye, looking down the sights
  float kick = 0.03f;          // metres back at the shot's peak
  float climb = 5;             // degrees of muzzle climb at the shot's peak
  float actionTravel = 0.04f;  // metres the action runs back
  double shotSeconds = 0.1;    // the shot clip, under look.md's 0.15 s for short guns
  double reloadSeconds = 1.3;  // the reload clip; the gun's reload lock is 1.5 s
};

// The seven mode-2 guns, in catalogue order.
const std::vector<GunModelSpec>& Mode2GunModels();

// At the eye: the gun straight ahead, its sight point `distance` metres in front of the eye and
// `holdBelow` degrees under the camera's axis. A red dot sits on the axis (hold 0), where the
// crosshair was; iron sights hold under it, so that the target at the centre of the screen sits on
// top of the front sight instead of behind the rear sight.
inline Placement SightedAt(engine::Vec3 sight, float distance, float holdBelow) {
  const float drop = distance * std::tan(holdBelow * engine::kDegToRad);
  return {{-sight.x, -sight.y - drop, distance - sight.z}, {0, 0, 0}};
}

// The hold of iron sights under the centre of the screen, in degrees.
inline constexpr float kIronSightHold = 1.2f;

}  // namespace gunsim::fps
