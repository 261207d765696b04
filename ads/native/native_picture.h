// The pictures of a native ad as a panel uses them: only sides from 1 to kMaxNativePictureSide pixels
// are taken, and a picture larger than its limit is scaled down to fit within it, keeping its shape.
#pragma once

#include "ads/manager/vector2_int.h"

namespace engine {
class Texture;
}  // namespace engine

namespace gunsim {

inline constexpr int kMaxNativePictureSide = 4096;

// The picture is there and of a size the panel takes.
bool UsableNativePicture(const engine::Texture* texture);
// The size of a width x height picture fitted within `limit` (each side at least 1): unchanged when it
// fits, else scaled by the smaller of the two ratios and rounded down, never below 1 pixel.
Vector2Int FitNativePicture(int width, int height, Vector2Int limit);

}  // namespace gunsim
