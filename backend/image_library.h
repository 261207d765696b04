// Sprite pictures decoded from their files (PNG, or SVG drawn at the sprite's pixel size) through
// SDL_image, kept for the life of the library. A file that cannot be read is reported once and
// stays missing, so its sprite is drawn as a placeholder.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/assets.h"

struct SDL_Surface;

namespace backend {

class ImageLibrary {
 public:
  // Relative sprite files are found under assetsRoot.
  explicit ImageLibrary(std::filesystem::path assetsRoot);
  ~ImageLibrary();
  ImageLibrary(const ImageLibrary&) = delete;
  ImageLibrary& operator=(const ImageLibrary&) = delete;

  // The sprite's picture as 32-bit RGBA, or null when it has no readable file.
  SDL_Surface* surface(const engine::Sprite& sprite);
  // A key naming the picture surface(sprite) gives (file and size).
  static std::string keyOf(const engine::Sprite& sprite);

 private:
  std::filesystem::path root_;
  std::map<std::string, SDL_Surface*> surfaces_;
};

}  // namespace backend
