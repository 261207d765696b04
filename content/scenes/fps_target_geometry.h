// The target range's geometry, in world units (100 sprite pixels each), so that aiming and scoring
// feel right to a player. The pictures under assets/mode3/ are drawn to these numbers.
//
// - The camera is orthographic: one world unit is 100 screen pixels at 1920 x 1080, so the hand moves
//   exactly as far as the finger, and what lies at a point of the screen lies at that x, y in the
//   world, whatever its depth. The range picture is a one-point perspective whose vanishing point is
//   the target's centre, world (0, 0), 100 px above the middle of the screen.
// - The shot's 2D ray starts at the muzzle. A backstop box behind the whole range makes every ray
//   start inside a collider, so every shot hits exactly where the muzzle points: on the target it
//   scores by its distance from the centre, elsewhere it scores the minimum and leaves its hole on
//   the back wall. The target's own box (the square board) only measures the score.
// - The board is 3.2 x 3.2 at level 1; its rings are drawn at the distances where the score passes
//   10, 9, ... 4, so the rings tell the score. Farther levels draw the target (box, holes and all)
//   smaller, as a viewer at kEyeZ would see it, down to about half size at level 10.
// - The muzzle rests below and to the right of the target, so every shot is a drag from the rest
//   point (each press starts from there); the drag box lets the muzzle reach a unit beyond any edge
//   of the largest board.
#pragma once

#include "engine/core/math.h"

namespace gunsim::fps_target_geometry {

// Camera.
inline constexpr float kOrthographicSize = 5.4f;  // half of 1080 px
inline constexpr engine::Vec3 kCameraPosition{0, -1, -10};

// Range picture (its vanishing point at its centre) and the backstop behind everything.
inline constexpr engine::Vec3 kRangePosition{0, 0, 30};
inline constexpr engine::Vec2 kBackstopSize{40, 30};

// Target: its board and box at level 1, the depth of its own size, and the viewer's depth.
inline constexpr engine::Vec2 kBoardSize{3.2f, 3.2f};
inline constexpr float kReferenceZ = -5;
inline constexpr float kEyeZ = -27;

// Hand: its depth, the gun picture's offset from the hand, the muzzle at rest, the drag box.
inline constexpr float kHandZ = -8;
inline constexpr engine::Vec3 kGunPictureOffset{5.6f, -5.2f, 0};
inline constexpr engine::Vec3 kMuzzleAtRest{2.4f, -2.0f, 0};  // the catalogue's pointVector
inline constexpr engine::Vec3 kDragMin{-5.0f, -1.2f, 0};
inline constexpr engine::Vec3 kDragMax{2.0f, 4.4f, 0};
// Sway, recoil and idle time of the hand.
inline constexpr engine::Vec3 kSwayAmplitude{0.1f, 0.1f, 0};
inline constexpr engine::Vec3 kRecoilStep{0, 0.12f, 0};
inline constexpr float kIdleSeconds = 2.5f;

// Pictures of the hand holding each gun: one size for all, the muzzle at the same pixel in each.
struct IntSize {
  int x, y;
};
inline constexpr IntSize kHandSpriteSize{900, 1500};
struct GunArt {
  const char* handSprite;  // the catalogue's _gunSpriteIngame
  const char* handFile;
};
inline constexpr GunArt kGunArt[] = {
    {"Hand_Falcon22", "mode3/hand_falcon22.svg"}, {"Hand_Osprey9", "mode3/hand_osprey9.svg"},
    {"Hand_Drake357", "mode3/hand_drake357.svg"}, {"Hand_VanguardR", "mode3/hand_vanguardr.svg"},
    {"Hand_MagpieSX", "mode3/hand_magpiesx.svg"}, {"Hand_Sentinel308", "mode3/hand_sentinel308.svg"},
    {"Hand_HarrierX", "mode3/hand_harrierx.svg"}, {"Hand_Condor50", "mode3/hand_condor50.svg"},
};

}  // namespace gunsim::fps_target_geometry
