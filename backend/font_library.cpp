// Opening DejaVu fonts by style, falling back to the regular face with a synthetic style.
#include "backend/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace backend {

std::filesystem::path FontLibrary::defaultDirectory() {
#ifdef GUNSIM_FONT_DIR
  return GUNSIM_FONT_DIR;
#else
  return "/usr/share/fonts/truetype/dejavu";
#endif
}

FontLibrary::FontLibrary(std::filesystem::path directory) : directory_(std::move(directory)) {}

FontLibrary::~FontLibrary() {
  if (!TTF_WasInit()) return;
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold, bool italic) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto key = std::make_tuple(pixelSize, bold, italic);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const char* face = bold && italic ? "DejaVuSans-BoldOblique.ttf"
                     : bold         ? "DejaVuSans-Bold.ttf"
                     : italic       ? "DejaVuSans-Oblique.ttf"
                                    : "DejaVuSans.ttf";
  TTF_Font* font = TTF_OpenFont((directory_ / face).c_str(), pixelSize);
  if (!font && (bold || italic)) {
    font = TTF_OpenFont((directory_ / "DejaVuSans.ttf").c_str(), pixelSize);
    if (font) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  }
  // Without kerning a run is as wide as the sum of its glyphs' advances, which is how the UI measures.
  if (font) TTF_SetFontKerning(font, 0);
  if (!font && !reported_) {
    reported_ = true;
    engine::logError("backend: no font in " + directory_.string() +
                     ", labels are not drawn: " + TTF_GetError());
  }
  fonts_[key] = font;
  return font;
}

}  // namespace backend
