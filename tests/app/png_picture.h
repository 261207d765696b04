// A PNG file read back as RGBA pixels, for checking screenshots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace app_test {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

struct PngPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // RGBA rows from the top
  bool ok = false;

  static PngPicture read(const std::filesystem::path& file);
  // (x, y) from the top-left corner.
  Rgba at(int x, int y) const;
  // Pixels in the rectangle that differ from `colour` by more than `tolerance` in any channel.
  int countDifferent(int x, int y, int w, int h, Rgba colour, int tolerance = 6) const;
};

}  // namespace app_test
