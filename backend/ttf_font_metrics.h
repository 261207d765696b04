// The UI's font metrics from the font the backend draws with, so labels are measured as they are
// drawn. Glyphs are measured once at a large size and scaled, which keeps measuring cheap.
#pragma once

#include <unordered_map>

#include "backend/font_library.h"
#include "backend/sdl_session.h"
#include "engine/ui/font_metrics.h"

namespace backend {

class TtfFontMetrics : public engine::FontMetrics {
 public:
  explicit TtfFontMetrics(std::filesystem::path fontDirectory = FontLibrary::defaultDirectory());

  float advance(std::string_view font, char32_t codepoint, float fontSize, bool bold) const override;
  float lineHeight(std::string_view font, float fontSize) const override;
  // Height of the font's box above the baseline.
  float ascent(float fontSize, bool bold) const;

 private:
  static constexpr int kReferenceSize = 128;
  SdlSession session_;
  mutable FontLibrary fonts_;
  mutable std::unordered_map<uint64_t, float> advances_;  // per em, by code point and weight
};

}  // namespace backend
