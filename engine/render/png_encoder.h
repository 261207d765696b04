// PNG encoding of a texture (8-bit RGBA, rows from the top), through libpng.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/texture.h"

namespace engine {

// The bytes of a PNG file holding the texture. Throws std::runtime_error if libpng fails.
std::vector<uint8_t> encodePng(const Texture& texture);

}  // namespace engine
