// Reading PNG files with libpng's simplified API.
#include "tests/app/png_picture.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace app_test {

// Decodes a PNG in libpng's two steps, header first and then pixels, into packed RGBA bytes that
// at() indexes and countDifferent() compares through it. ok turns true only after both steps
// succeed, so a failed read leaves it false with zero width and height.
PngPicture PngPicture::read(const std::filesystem::path& file) {
  PngPicture p;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return p;
  // Must be set before PNG_IMAGE_SIZE, which depends on it; libpng converts other pixel layouts to
  // it.
  image.format = PNG_FORMAT_RGBA;
  p.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return p;
  }
  p.width = int(image.width);
  p.height = int(image.height);
  p.ok = true;
  return p;
}

Rgba PngPicture::at(int x, int y) const {
  const uint8_t* px = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return {px[0], px[1], px[2], px[3]};
}

// A difference of exactly `tolerance` still matches.
int PngPicture::countDifferent(int x, int y, int w, int h, Rgba c, int tolerance) const {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      Rgba p = at(i, j);
      if (std::abs(p.r - c.r) > tolerance || std::abs(p.g - c.g) > tolerance ||
          std::abs(p.b - c.b) > tolerance)
        ++n;
    }
  return n;
}

}  // namespace app_test
