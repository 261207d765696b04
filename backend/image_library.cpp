// Decoding sprite files with SDL_image.
#include "backend/image_library.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace backend {

// Loads a sprite's picture on the first request and answers later requests from a map keyed by
// file and size. Failures are stored too, as null, so a bad file costs one attempt and one
// warning. The library owns the surfaces, so a returned pointer holds until the library is
// destroyed.
ImageLibrary::ImageLibrary(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

ImageLibrary::~ImageLibrary() {
  for (auto& [key, surface] : surfaces_)
    if (surface) SDL_FreeSurface(surface);
}

// The size belongs in the key because an SVG is rasterised at it: one file at 64 x 64 and at 128 x
// 128 needs two pictures.
std::string ImageLibrary::keyOf(const engine::Sprite& sprite) {
  return sprite.file.string() + "@" + std::to_string(sprite.width) + "x" + std::to_string(sprite.height);
}

SDL_Surface* ImageLibrary::surface(const engine::Sprite& sprite) {
  std::string key = keyOf(sprite);
  if (auto it = surfaces_.find(key); it != surfaces_.end()) return it->second;
  SDL_Surface* result = nullptr;
  // A sprite without a file skips loading and yet reaches the warning below, since its result is
  // still null.
  if (!sprite.file.empty()) {
    std::filesystem::path path = sprite.file.is_absolute() ? sprite.file : root_ / sprite.file;
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    SDL_Surface* loaded = nullptr;
    if (ext == ".svg") {
      // Vector pictures are drawn at the sprite's own pixel size, so they stay sharp.
      if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        loaded = IMG_LoadSizedSVG_RW(rw, std::max(1, sprite.width), std::max(1, sprite.height));
        SDL_RWclose(rw);
      }
    } else {
      loaded = IMG_Load(path.c_str());
    }
    if (loaded) {
      result = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
    if (!result)
      engine::logWarning("backend: sprite '" + sprite.name + "' cannot be read from " + path.string() + ": " +
                         IMG_GetError());
  }
  surfaces_[key] = result;
  return result;
}

}  // namespace backend
