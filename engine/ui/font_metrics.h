// How wide text is: the UI measures labels through this interface. Headless it uses a fixed-width
// font (every character 0.6 em wide, lines 1.2 em apart); the windowed build installs the metrics of
// the font it draws with, so measured and drawn text agree.
#pragma once

#include <string_view>

namespace engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Horizontal advance of one code point at a font size in canvas units.
  virtual float advance(std::string_view font, char32_t codepoint, float fontSize, bool bold) const = 0;
  // Distance between two baselines at a font size.
  virtual float lineHeight(std::string_view font, float fontSize) const = 0;
};

class FixedWidthFontMetrics : public FontMetrics {
 public:
  float advance(std::string_view, char32_t codepoint, float fontSize, bool) const override {
    return codepoint == U'\n' ? 0.f : 0.6f * fontSize;
  }
  float lineHeight(std::string_view, float fontSize) const override { return 1.2f * fontSize; }
};

}  // namespace engine
