// The pictures of the ads stand-in's native ads: generated, plainly fictional creative art (a colour
// gradient with a few bold shapes) that differs from seed to seed and fills any size.
#pragma once

#include <cstdint>

#include "engine/core/texture.h"

namespace sdk {

void paintCreativeArt(engine::Texture& texture, uint32_t seed);
// The small mark of the ad-choices logo: a cyan triangle on white.
void paintAdChoicesMark(engine::Texture& texture);

}  // namespace sdk
