// The picture every particle is drawn with: a white disc whose alpha falls off smoothly from its
// centre to nothing at its rim, so a particle tinted with its colour reads as a soft round puff.
#pragma once

#include "backend/draw_list.h"

namespace backend {

// Opacity of the puff at a distance from its centre, in radii: 1 at the centre, 0 from the rim out.
float puffAlpha(float radius);

// The puff as a picture to draw, made once and shared by every draw list for the whole run (so its
// weak texture handle never goes stale and the painter converts and scales it once per size).
const ImageSource& particlePuff();

}  // namespace backend
