// Glyph advances and line heights of DejaVu Sans through SDL_ttf.
#include "backend/ttf_font_metrics.h"

#include <SDL_ttf.h>

namespace backend {

// Answers measuring questions by scaling values taken at the reference size, with fixed
// proportions as a fallback when no font opens. The session member is declared before the fonts,
// so SDL_ttf is started before they are built and released after they are gone; keep that order.
TtfFontMetrics::TtfFontMetrics(std::filesystem::path fontDirectory)
    : session_(SdlSession::Options{}), fonts_(std::move(fontDirectory)) {}

float TtfFontMetrics::advance(std::string_view, char32_t codepoint, float fontSize, bool bold) const {
  if (codepoint == U'\n') return 0;
  // The lowest bit holds the weight: 'A' (65) gives 130 regular and 131 bold.
  uint64_t key = uint64_t(codepoint) << 1 | (bold ? 1 : 0);
  auto it = advances_.find(key);
  if (it == advances_.end()) {
    // This fallback is cached like a measured advance.
    float perEm = 0.6f;
    if (TTF_Font* font = fonts_.font(kReferenceSize, bold, false)) {
      int minx, maxx, miny, maxy, adv;
      if (TTF_GlyphMetrics32(font, Uint32(codepoint), &minx, &maxx, &miny, &maxy, &adv) == 0)
        perEm = float(adv) / float(kReferenceSize);
    }
    it = advances_.emplace(key, perEm).first;
  }
  // An advance of 64 at size 128 is stored as 0.5, so size 20 gives 10.
  return it->second * fontSize;
}

float TtfFontMetrics::lineHeight(std::string_view, float fontSize) const {
  TTF_Font* font = fonts_.font(kReferenceSize, false, false);
  if (!font) return 1.2f * fontSize;
  return float(TTF_FontLineSkip(font)) / float(kReferenceSize) * fontSize;
}

float TtfFontMetrics::ascent(float fontSize, bool bold) const {
  TTF_Font* font = fonts_.font(kReferenceSize, bold, false);
  if (!font) return 0.8f * fontSize;
  return float(TTF_FontAscent(font)) / float(kReferenceSize) * fontSize;
}

}  // namespace backend
