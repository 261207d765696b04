// Reading PNG bytes or files back into RGBA textures, to check what was written.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/texture.h"

namespace render_test {

// Turns PNG data into RGBA textures whose pixels a test can compare. The file reader loads the
// whole file and hands it to the decoder, so a missing or empty file ends like malformed bytes: a
// recorded test failure and a null result, which callers must check before use.
inline std::unique_ptr<engine::Texture> decodePng(const std::vector<uint8_t>& bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    ADD_FAILURE() << "not a PNG";
    return nullptr;
  }
  // Asks for four bytes per pixel, whatever layout the file has.
  image.format = PNG_FORMAT_RGBA;
  auto out = std::make_unique<engine::Texture>(int(image.width), int(image.height));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, out->pixels().data(), 0, nullptr));
  return out;
}

inline std::unique_ptr<engine::Texture> readPngFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decodePng(bytes);
}

}  // namespace render_test
