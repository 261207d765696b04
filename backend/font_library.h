// The fonts labels are drawn with (DejaVu Sans from the system's font folder), opened once per pixel
// size and style. A font that cannot be opened is reported once; text then simply does not show.
#pragma once

#include <filesystem>
#include <map>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace backend {

class FontLibrary {
 public:
  // The folder of DejaVu fonts Debian's fonts-dejavu-core installs.
  static std::filesystem::path defaultDirectory();

  explicit FontLibrary(std::filesystem::path directory = defaultDirectory());
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font of this pixel size (clamped to 1..512) and style, or null.
  TTF_Font* font(int pixelSize, bool bold, bool italic);

 private:
  std::filesystem::path directory_;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
  bool reported_ = false;
};

}  // namespace backend
