// The painter on an RGBA surface.
#include "backend/offscreen_renderer.h"

#include <SDL.h>

#include <cstring>
#include <fstream>

#include "backend/painter.h"
#include "engine/core/log.h"
#include "engine/render/png_encoder.h"

namespace backend {

// Owns a picture in memory and a painter that draws lists onto it, then copies the pixels to a
// texture or a PNG file. The SDL session is the first member, so it starts before the surface is
// made and ends after the surface and the painter are gone. If the surface cannot be made there is
// no painter, and painting does nothing.
OffscreenRenderer::OffscreenRenderer(int width, int height, std::filesystem::path assetsRoot)
    : session_(SdlSession::Options{}), width_(std::max(1, width)), height_(std::max(1, height)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    engine::logError(std::string("backend: no off-screen picture: ") + SDL_GetError());
    return;
  }
  painter_ = std::make_unique<Painter>(std::move(assetsRoot));
}

OffscreenRenderer::~OffscreenRenderer() {
  // The painter may hold a software renderer bound to the surface, so it has to go before the
  // surface is freed.
  painter_.reset();
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::paint(const DrawList& list) {
  if (!painter_) return;
  painter_->paint(list, surface_, {0, 0, float(width_), float(height_)});
}

void OffscreenRenderer::readBack(engine::Texture& out) const {
  out.resize(width_, height_);
  if (!surface_) return;
  // Rows are copied singly because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < height_; ++y)
    std::memcpy(out.pixel(0, y), static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch,
                size_t(width_) * 4);
  // The picture on screen is opaque, whatever alpha the drawing left behind.
  auto& px = out.pixels();
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
}

bool OffscreenRenderer::savePng(const DrawList& list, const std::filesystem::path& path) {
  paint(list);
  engine::Texture picture;
  readBack(picture);
  return writePng(picture, path);
}

bool writePng(const engine::Texture& texture, const std::filesystem::path& path) {
  try {
    std::vector<uint8_t> bytes = engine::encodePng(texture);
    std::error_code ec;
    // A folder error is not reported here; opening the file then fails and the stream test below
    // catches it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffered bytes, so a failed last write also shows in the test that
    // follows.
    out.close();
    if (!out) {
      engine::logError("backend: cannot write " + path.string());
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    engine::logError("backend: cannot write " + path.string() + ": " + e.what());
    return false;
  }
}

}  // namespace backend
