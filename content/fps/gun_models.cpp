// The seven mode-2 guns as parts: an assault rifle, a pistol, a compact SMG, a pump shotgun, a belt-fed
// machine gun, a bolt-action long rifle and a scoped marksman rifle, each with its own silhouette.
#include <utility>

#include "content/fps/gun_model_spec.h"

namespace gunsim::fps {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Builds the data of seven guns once and hands it out as one shared list. Box, Cylinder and Prism
// turn short argument lists into body parts, and In() moves a finished part into another group.
// Each gun function starts from the defaults of GunModelSpec, lists its parts, then sets points
// that must agree with those parts by hand: nothing derives the muzzle, the pivot or the sight
// from the geometry, so moving a barrel or a sight means changing its point too. Mode2GunModels()
// runs the seven functions on its first call and keeps the results.
PartSpec Box(std::string name, Tone tone, Vec3 size, Vec3 position, Vec3 euler = {}) {
  return {std::move(name), Shape::Box, Group::Body, tone, size, position, euler, {}};
}
// The fields are filled by position, so their order here must follow PartSpec's. A barrel of
// radius 0.012 and length 0.16 gets the size {0.012, 0, 0.16}.
PartSpec Cylinder(std::string name, Tone tone, float radius, float length, Vec3 position, Vec3 euler = {}) {
  return {std::move(name), Shape::Cylinder, Group::Body, tone, {radius, 0, length}, position, euler, {}};
}
// Takes no turn: a prism's slope is drawn into its outline. With the default position the
// outline's points are coordinates in the gun's space, or offsets from the pivot once In() puts
// the prism in the magazine group.
PartSpec Prism(std::string name, Tone tone, float width, std::vector<Vec2> outline, Vec3 position = {}) {
  return {std::move(name), Shape::Prism, Group::Body, tone, {width, 0, 0}, position, {}, std::move(outline)};
}
// Changes the group and leaves the position alone. Group::Magazine therefore also changes what the
// part's numbers are measured from, so a body part can't become a magazine part without
// subtracting the pivot from its position.
PartSpec In(Group group, PartSpec part) {
  part.group = group;
  return part;
}

// The long guns share their stance: held low, the muzzle turned out to the right so that the gun's
// right side shows.
constexpr Placement kLongHip{{0.05f, -0.24f, 0.78f}, {-4, 30, 3}};

GunModelSpec SpecterVX() {
  GunModelSpec g;
  g.templateName = "GunFps/SpecterVX";
  g.accent = Color::rgba8(0x2E, 0xC4, 0xB6);
  g.parts = {
      Box("Receiver", Tone::Mid, {0.06f, 0.09f, 0.32f}, {0, 0.03f, 0.02f}),
      Box("Rail", Tone::Dark, {0.04f, 0.02f, 0.30f}, {0, 0.085f, 0.03f}),
      Box("Handguard", Tone::Accent, {0.056f, 0.066f, 0.22f}, {0, 0.035f, 0.29f}),
      Cylinder("Barrel", Tone::Dark, 0.012f, 0.16f, {0, 0.04f, 0.47f}),
      Cylinder("MuzzleBrake", Tone::Light, 0.018f, 0.05f, {0, 0.04f, 0.57f}),
      // A red-dot sight: a hollow frame to look through, with the dot inside.
      Box("SightBase", Tone::Dark, {0.036f, 0.012f, 0.07f}, {0, 0.1f, 0}),
      Box("SightLeft", Tone::Dark, {0.006f, 0.04f, 0.07f}, {-0.015f, 0.126f, 0}),
      Box("SightRight", Tone::Dark, {0.006f, 0.04f, 0.07f}, {0.015f, 0.126f, 0}),
      Box("SightTop", Tone::Dark, {0.036f, 0.006f, 0.07f}, {0, 0.149f, 0}),
      Box("SightDot", Tone::Accent, {0.0025f, 0.0025f, 0.002f}, {0, 0.126f, 0.034f}),
      Prism("Stock", Tone::Mid, 0.05f,
            {{0.06f, -0.14f}, {0.06f, -0.36f}, {-0.07f, -0.38f}, {-0.03f, -0.14f}}),
      Prism("Grip", Tone::Dark, 0.04f,
            {{-0.01f, -0.06f}, {-0.01f, -0.02f}, {-0.13f, -0.05f}, {-0.13f, -0.09f}}),
      In(Group::Magazine, Prism("Magazine", Tone::Dark, 0.035f,
                                {{0, -0.03f}, {0, 0.03f}, {-0.16f, 0.075f}, {-0.17f, 0.012f}})),
      In(Group::Action, Box("ChargingHandle", Tone::Light, {0.02f, 0.016f, 0.04f}, {0.035f, 0.06f, -0.05f})),
  };
  // On the receiver's underside (0.03 - 0.09 / 2 = -0.015). The magazine's outline starts at y 0
  // from here, so the two meet flush.
  g.magazinePivot = {0, -0.015f, 0.08f};
  // Just past the muzzle brake, whose front face is at 0.57 + 0.05 / 2 = 0.595, so that the flash
  // doesn't start inside the metal.
  g.muzzle = {0, 0.04f, 0.6f};
  g.ejectionPort = {0.035f, 0.05f, 0.03f};
  g.sight = {0, 0.126f, 0.034f};  // the dot
  g.hip = kLongHip;
  // Without a hold the drop is 0 and the position is {0, -0.126, 0.466}. Adding the sight point
  // gives {0, 0, 0.5}: the dot half a metre ahead on the camera's axis.
  g.eye = SightedAt(g.sight, 0.5f, 0);
  g.kick = 0.025f;
  g.climb = 4;
  g.actionTravel = 0.03f;
  g.shotSeconds = 0.1;
  return g;
}

GunModelSpec Nomad45() {
  GunModelSpec g;
  g.templateName = "GunFps/Nomad45";
  g.accent = Color::rgba8(0xF0, 0x8A, 0x24);
  // The slide carries both sights: all three are action parts and run back together on a shot,
  // while the frame and the barrel stay.
  g.parts = {
      Box("Frame", Tone::Dark, {0.03f, 0.026f, 0.17f}, {0, 0.012f, 0.04f}),
      Prism("Grip", Tone::Accent, 0.033f, {{0, -0.04f}, {0, 0.01f}, {-0.125f, -0.03f}, {-0.12f, -0.08f}}),
      Box("TriggerGuard", Tone::Dark, {0.012f, 0.01f, 0.055f}, {0, -0.022f, 0.035f}),
      Cylinder("Barrel", Tone::Dark, 0.008f, 0.02f, {0, 0.04f, 0.155f}),
      In(Group::Action, Box("Slide", Tone::Light, {0.033f, 0.036f, 0.2f}, {0, 0.042f, 0.05f})),
      In(Group::Action, Box("FrontSight", Tone::Dark, {0.01f, 0.012f, 0.012f}, {0, 0.066f, 0.14f})),
      In(Group::Action, Box("RearSight", Tone::Dark, {0.026f, 0.012f, 0.012f}, {0, 0.066f, -0.04f})),
      In(Group::Magazine,
         Box("Magazine", Tone::Dark, {0.024f, 0.1f, 0.034f}, {0, -0.05f, -0.004f}, {-12, 0, 0})),
  };
  g.magazinePivot = {0, -0.03f, -0.02f};
  g.muzzle = {0, 0.042f, 0.165f};
  g.ejectionPort = {0.02f, 0.055f, 0.06f};
  g.flashSize = 0.7f;
  // The top of the front sight: 0.066 + 0.012 / 2 = 0.072. The rear sight has the same height and
  // centre, so the two tops are level; a change to one has to be made to the other.
  g.sight = {0, 0.072f, 0.14f};
  g.hip = {{0.04f, -0.15f, 0.42f}, {-4, 30, 2}};
  // The drop is 0.62 * tan(1.2 degrees), about 0.013, which puts the gun at {0, -0.085, 0.48}. The
  // eye looks slightly down on the level sights, so the rear one, nearer at 0.44 m, appears lower
  // than the front one and doesn't cover it.
  g.eye = SightedAt(g.sight, 0.62f, kIronSightHold);  // at arm's length
  g.kick = 0.02f;
  g.climb = 9;
  g.actionTravel = 0.045f;
  g.shotSeconds = 0.14;
  g.reloadSeconds = 1.2;
  return g;
}

GunModelSpec TempestQ7() {
  GunModelSpec g;
  g.templateName = "GunFps/TempestQ7";
  g.accent = Color::rgba8(0x9B, 0x5D, 0xE5);
  // The rear sight is two posts with their inner edges at 0.009 - 0.004 = 0.005 on either side, a
  // notch 0.01 wide around the front post's 0.006. The tops of all three are at 0.103, the height
  // of the sight point below.
  g.parts = {
      Box("Receiver", Tone::Mid, {0.055f, 0.075f, 0.24f}, {0, 0.03f, 0.04f}),
      Box("Rail", Tone::Dark, {0.035f, 0.016f, 0.2f}, {0, 0.075f, 0.04f}),
      Box("FrontSight", Tone::Dark, {0.006f, 0.02f, 0.008f}, {0, 0.093f, 0.13f}),
      Box("RearSightLeft", Tone::Dark, {0.008f, 0.02f, 0.01f}, {-0.009f, 0.093f, -0.05f}),
      Box("RearSightRight", Tone::Dark, {0.008f, 0.02f, 0.01f}, {0.009f, 0.093f, -0.05f}),
      Cylinder("Suppressor", Tone::Accent, 0.022f, 0.18f, {0, 0.035f, 0.25f}),
      Prism("Grip", Tone::Dark, 0.04f,
            {{-0.005f, -0.03f}, {-0.005f, 0.01f}, {-0.12f, -0.02f}, {-0.12f, -0.06f}}),
      Box("StockBarRight", Tone::Dark, {0.01f, 0.012f, 0.2f}, {0.02f, 0.035f, -0.18f}),
      Box("StockBarLeft", Tone::Dark, {0.01f, 0.012f, 0.2f}, {-0.02f, 0.035f, -0.18f}),
      Box("ButtPlate", Tone::Light, {0.05f, 0.085f, 0.014f}, {0, 0.01f, -0.285f}),
      In(Group::Magazine, Box("Magazine", Tone::Dark, {0.03f, 0.2f, 0.036f}, {0, -0.1f, 0})),
      In(Group::Action, Box("CockingKnob", Tone::Light, {0.016f, 0.016f, 0.03f}, {-0.035f, 0.05f, 0.1f})),
  };
  // 2.5 mm above the receiver's underside (0.03 - 0.0375 = -0.0075), so the magazine's top edge is
  // hidden inside the receiver.
  g.magazinePivot = {0, -0.005f, 0.1f};
  g.muzzle = {0, 0.035f, 0.345f};
  g.ejectionPort = {0.03f, 0.05f, 0.05f};
  g.flashSize = 0.6f;  // the suppressor keeps it small
  g.sight = {0, 0.103f, 0.13f};
  g.hip = {{0.05f, -0.2f, 0.62f}, {-4, 30, 3}};
  g.eye = SightedAt(g.sight, 0.55f, kIronSightHold);
  g.kick = 0.015f;
  g.climb = 3;
  g.actionTravel = 0.02f;
  g.shotSeconds = 0.08;
  return g;
}

GunModelSpec WardenSG() {
  GunModelSpec g;
  g.templateName = "GunFps/WardenSG";
  g.accent = Color::rgba8(0xE8, 0x50, 0x5B);
  // No box magazine here: the magazine group is a single shell, which is what a reload moves, and
  // the action is the pump around the tube.
  g.parts = {
      Box("Receiver", Tone::Mid, {0.06f, 0.08f, 0.22f}, {0, 0.03f, -0.02f}),
      Cylinder("Barrel", Tone::Dark, 0.017f, 0.5f, {0, 0.056f, 0.33f}),
      Cylinder("Tube", Tone::Light, 0.014f, 0.4f, {0, 0.02f, 0.28f}),
      Box("Bead", Tone::Light, {0.008f, 0.01f, 0.01f}, {0, 0.078f, 0.57f}),
      Prism("Stock", Tone::Mid, 0.052f,
            {{0.05f, -0.13f}, {0.05f, -0.44f}, {-0.1f, -0.46f}, {-0.035f, -0.13f}}),
      Box("TriggerGuard", Tone::Dark, {0.014f, 0.022f, 0.06f}, {0, -0.02f, -0.03f}),
      In(Group::Action, Cylinder("Pump", Tone::Accent, 0.025f, 0.15f, {0, 0.02f, 0.22f})),
      In(Group::Magazine, Cylinder("Shell", Tone::Brass, 0.011f, 0.06f, {0, 0, 0})),
  };
  g.magazinePivot = {0, 0.0f, 0.02f};  // the shell rests inside the loading port
  g.muzzle = {0, 0.056f, 0.585f};
  g.ejectionPort = {0.035f, 0.05f, 0.0f};
  g.flashSize = 1.4f;
  g.sight = {0, 0.083f, 0.57f};  // the bead
  g.hip = kLongHip;
  // The distance counts from the bead, far forward at z 0.57, so the eye is at 0.57 - 1.1 = -0.53
  // in the gun's space, behind the stock's end at -0.46. With less than 1.03 the butt would reach
  // behind the eye.
  g.eye = SightedAt(g.sight, 1.1f, kIronSightHold);
  g.kick = 0.05f;
  g.climb = 10;
  g.actionTravel = 0.08f;
  g.shotSeconds = 0.45;
  return g;
}

GunModelSpec GoliathMG() {
  GunModelSpec g;
  g.templateName = "GunFps/GoliathMG";
  g.accent = Color::rgba8(0x8A, 0x9A, 0x3B);
  // The ammo box and the belt are both magazine parts on one pivot, so they leave and return
  // together. The front post stands on the shroud: its foot is at 0.1175 - 0.0425 = 0.075, the
  // shroud's top at 0.045 + 0.03.
  g.parts = {
      Box("Receiver", Tone::Mid, {0.08f, 0.11f, 0.36f}, {0, 0.04f, 0.0f}),
      Box("FeedCover", Tone::Light, {0.076f, 0.03f, 0.2f}, {0, 0.11f, 0.0f}),
      Cylinder("Shroud", Tone::Dark, 0.03f, 0.3f, {0, 0.045f, 0.33f}),
      Cylinder("Barrel", Tone::Dark, 0.014f, 0.2f, {0, 0.045f, 0.56f}),
      Box("CarryHandle", Tone::Dark, {0.016f, 0.03f, 0.13f}, {0, 0.14f, 0.2f}),
      // A tall post, so that the line of sight clears the carry handle.
      Box("FrontSight", Tone::Dark, {0.01f, 0.085f, 0.012f}, {0, 0.1175f, 0.47f}),
      Box("BipodRight", Tone::Dark, {0.012f, 0.012f, 0.22f}, {0.028f, 0.008f, 0.46f}),
      Box("BipodLeft", Tone::Dark, {0.012f, 0.012f, 0.22f}, {-0.028f, 0.008f, 0.46f}),
      Prism("Stock", Tone::Mid, 0.06f,
            {{0.075f, -0.18f}, {0.075f, -0.42f}, {-0.065f, -0.44f}, {-0.03f, -0.18f}}),
      Prism("Grip", Tone::Dark, 0.042f,
            {{-0.015f, -0.08f}, {-0.015f, -0.04f}, {-0.145f, -0.07f}, {-0.145f, -0.11f}}),
      In(Group::Magazine, Box("AmmoBox", Tone::Accent, {0.11f, 0.12f, 0.12f}, {-0.03f, -0.06f, 0})),
      In(Group::Magazine, Box("Belt", Tone::Brass, {0.04f, 0.05f, 0.05f}, {0.03f, 0.0f, 0})),
      In(Group::Action, Box("Handle", Tone::Light, {0.02f, 0.02f, 0.05f}, {0.05f, 0.06f, 0.08f})),
  };
  g.magazinePivot = {0, -0.02f, 0.04f};
  g.muzzle = {0, 0.045f, 0.665f};
  g.ejectionPort = {0.045f, 0.05f, 0.03f};
  g.flashSize = 1.2f;
  // The post's top, 0.1175 + 0.085 / 2 = 0.16, is 5 mm over the carry handle's top at 0.155.
  // Shortening the post or raising the handle uses up that margin.
  g.sight = {0, 0.16f, 0.47f};
  g.hip = {{0.06f, -0.27f, 0.86f}, {-4, 30, 3}};
  g.eye = SightedAt(g.sight, 0.97f, kIronSightHold);
  g.kick = 0.02f;
  g.climb = 3;
  g.actionTravel = 0.02f;
  g.shotSeconds = 0.09;
  // The longest reload of the seven. It has to stay under the 1.5 s lock, or the clip would still
  // be running when the lock ends.
  g.reloadSeconds = 1.4;
  return g;
}

GunModelSpec HalcyonLR() {
  GunModelSpec g;
  g.templateName = "GunFps/HalcyonLR";
  // As a scoped gun it leaves the sight point at zero, and its eye placement is written out
  // instead of coming from SightedAt().
  g.type = TypeGun3D::Scope;
  g.accent = Color::rgba8(0x3C, 0x8D, 0xFF);
  // The stock's fourth point keeps the outline convex: at z -0.3 a straight lower edge would be at
  // about -0.058, and -0.07 lies outside it. The bolt and its knob are cylinders turned 90 degrees
  // about y, so they lie along x; the bolt runs from 0.02, inside the receiver, to 0.09, the
  // knob's centre.
  g.parts = {
      Box("Receiver", Tone::Mid, {0.05f, 0.07f, 0.3f}, {0, 0.03f, 0.02f}),
      Cylinder("Barrel", Tone::Dark, 0.014f, 0.56f, {0, 0.04f, 0.45f}),
      Box("MuzzleBrake", Tone::Light, {0.042f, 0.03f, 0.06f}, {0, 0.04f, 0.74f}),
      Cylinder("ScopeTube", Tone::Dark, 0.02f, 0.3f, {0, 0.125f, 0.04f}),
      Cylinder("ScopeBell", Tone::Dark, 0.032f, 0.08f, {0, 0.125f, 0.21f}),
      Cylinder("Eyepiece", Tone::Dark, 0.027f, 0.06f, {0, 0.125f, -0.13f}),
      Box("RingRear", Tone::Accent, {0.05f, 0.05f, 0.02f}, {0, 0.095f, -0.03f}),
      Box("RingFront", Tone::Accent, {0.05f, 0.05f, 0.02f}, {0, 0.095f, 0.1f}),
      Prism("Stock", Tone::Mid, 0.052f,
            {{0.05f, -0.14f}, {0.06f, -0.46f}, {-0.085f, -0.48f}, {-0.07f, -0.3f}, {-0.035f, -0.14f}}),
      Prism("Grip", Tone::Dark, 0.04f,
            {{-0.02f, -0.06f}, {-0.02f, -0.02f}, {-0.12f, -0.05f}, {-0.11f, -0.1f}}),
      In(Group::Action, Cylinder("Bolt", Tone::Light, 0.008f, 0.07f, {0.055f, 0.05f, -0.05f}, {0, 90, 0})),
      In(Group::Action, Cylinder("BoltKnob", Tone::Light, 0.014f, 0.02f, {0.09f, 0.05f, -0.05f}, {0, 90, 0})),
      In(Group::Magazine, Box("Magazine", Tone::Dark, {0.035f, 0.07f, 0.09f}, {0, -0.035f, 0})),
  };
  g.magazinePivot = {0, -0.005f, 0.06f};
  g.muzzle = {0, 0.04f, 0.775f};
  g.ejectionPort = {0.03f, 0.05f, 0.0f};
  g.flashSize = 1.3f;
  g.hip = {{0.03f, -0.26f, 0.86f}, {-4, 30, 3}};
  // Cancels the scope's height of 0.125, so the tube's axis falls on the camera's. The eyepiece's
  // rear face, at z -0.16, ends up 0.04 m in front of the eye; moving the scope means changing
  // both numbers.
  g.eye = {{0, -0.125f, 0.2f}, {0, 0, 0}};
  g.kick = 0.06f;
  g.climb = 8;
  g.actionTravel = 0.06f;
  g.shotSeconds = 0.5;
  g.reloadSeconds = 1.35;
  return g;
}

GunModelSpec CorsairDMR() {
  GunModelSpec g;
  g.templateName = "GunFps/CorsairDMR";
  g.type = TypeGun3D::Scope;
  g.accent = Color::rgba8(0x3D, 0xBE, 0x6C);
  // The stock is an open frame of three boxes, the lower one tilted 10 degrees. The top bar
  // reaches z -0.125, 5 mm into the receiver's rear end at -0.13, so no gap shows between them.
  g.parts = {
      Box("Receiver", Tone::Mid, {0.058f, 0.08f, 0.3f}, {0, 0.03f, 0.02f}),
      Box("Handguard", Tone::Dark, {0.05f, 0.056f, 0.26f}, {0, 0.035f, 0.3f}),
      Cylinder("Barrel", Tone::Dark, 0.012f, 0.14f, {0, 0.04f, 0.5f}),
      Cylinder("Scope", Tone::Dark, 0.017f, 0.24f, {0, 0.118f, 0.04f}),
      Cylinder("ScopeBell", Tone::Dark, 0.025f, 0.05f, {0, 0.118f, 0.17f}),
      Box("Mount", Tone::Light, {0.03f, 0.03f, 0.12f}, {0, 0.087f, 0.04f}),
      Box("StockTop", Tone::Accent, {0.04f, 0.022f, 0.25f}, {0, 0.06f, -0.25f}),
      Box("StockPlate", Tone::Accent, {0.044f, 0.13f, 0.022f}, {0, 0.005f, -0.37f}),
      Box("StockBottom", Tone::Accent, {0.04f, 0.022f, 0.22f}, {0, -0.045f, -0.26f}, {-10, 0, 0}),
      Prism("Grip", Tone::Dark, 0.04f,
            {{-0.01f, -0.06f}, {-0.01f, -0.02f}, {-0.13f, -0.05f}, {-0.13f, -0.09f}}),
      In(Group::Magazine, Box("Magazine", Tone::Dark, {0.035f, 0.12f, 0.06f}, {0, -0.06f, 0}, {8, 0, 0})),
      In(Group::Action, Box("ChargingHandle", Tone::Light, {0.02f, 0.016f, 0.04f}, {0.035f, 0.055f, -0.05f})),
  };
  g.magazinePivot = {0, -0.012f, 0.08f};
  g.muzzle = {0, 0.04f, 0.575f};
  g.ejectionPort = {0.035f, 0.05f, 0.03f};
  g.hip = kLongHip;
  // The same rule as for the other scoped gun: -0.118 cancels the scope's height, and the tube's
  // rear end at z -0.08 comes to 0.14 m in front of the eye.
  g.eye = {{0, -0.118f, 0.22f}, {0, 0, 0}};
  g.kick = 0.04f;
  g.climb = 6;
  g.actionTravel = 0.03f;
  g.shotSeconds = 0.3;
  return g;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references to it and
// its elements stay valid. The order matters to callers that pick by position: the weapon sample
// takes the first gun.
const std::vector<GunModelSpec>& Mode2GunModels() {
  static const std::vector<GunModelSpec> guns{SpecterVX(), Nomad45(),   TempestQ7(), WardenSG(),
                                              GoliathMG(), HalcyonLR(), CorsairDMR()};
  return guns;
}

}  // namespace gunsim::fps
