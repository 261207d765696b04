// Drawing without a display: the painter on an RGBA surface of W x H, read back into an engine
// texture and written as PNG. This is what screenshots and the render benchmark use.
#pragma once

#include <filesystem>
#include <memory>

#include "backend/draw_list.h"
#include "backend/sdl_session.h"
#include "engine/core/texture.h"

struct SDL_Surface;

namespace backend {

class Painter;

class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height, std::filesystem::path assetsRoot);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the list scaled to the whole surface; the pixels stay on the surface until the next paint.
  void paint(const DrawList& list);
  // Copies the surface's pixels into out (resized to the surface), RGBA rows from the top.
  void readBack(engine::Texture& out) const;
  // Paints the list and writes the picture to a PNG file (folders are made). False, with an error
  // logged, when the file cannot be written.
  bool savePng(const DrawList& list, const std::filesystem::path& path);

 private:
  SdlSession session_;
  int width_;
  int height_;
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<Painter> painter_;
};

// Writes a texture as a PNG file, making its folder; false (with an error logged) on failure.
bool writePng(const engine::Texture& texture, const std::filesystem::path& path);

}  // namespace backend
