// Texture work on the CPU: bilinear scaling of one texture onto another and read-back of pixels from
// the active render target. Pixel rectangles count from the top-left corner, as texture rows do.
#pragma once

#include "engine/core/math.h"
#include "engine/core/texture.h"

namespace engine {

class RenderTarget;

// Scales the whole of src onto the whole of dst with bilinear filtering (pixel centres aligned, edges
// clamped; weights in 1/256 steps, so each channel is within one of the exact mix).
void blitBilinear(const Texture& src, Texture& dst);
// The same onto a render target's colour texture.
void blit(const Texture& src, RenderTarget& dst);

// Copies the pixel rectangle `source` of the active render target into dst with its top-left corner at
// (destX, destY); parts outside either texture are skipped. Without an active target it logs an error
// and returns false.
bool readPixels(Texture& dst, Rect source, int destX, int destY);

}  // namespace engine
