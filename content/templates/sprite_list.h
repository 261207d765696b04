// A list of pictures to register by name: each entry's pixel size, its file under assets/ and, for
// stretched panels and buttons, its 9-slice border.
#pragma once

#include <span>

namespace engine {
class Assets;
}

namespace gunsim {

struct SpriteEntry {
  const char* name;
  int width, height;
  const char* file;
  float border = 0;  // on every side
};

void RegisterSpriteList(engine::Assets& assets, std::span<const SpriteEntry> entries);

}  // namespace gunsim
