// Rich-text markup of labels: <color=#RRGGBB> or <color=#RRGGBBAA> or <color=red>, <b>, <i>,
// <size=N>, each closed by its end tag, and the entities &lt; &gt; &amp; for literal brackets.
// Anything that is not well-formed markup is shown as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextRun {
  std::string text;  // UTF-8, markup removed
  Color color;
  float size = 0;
  bool bold = false;
  bool italic = false;
};

// Splits marked-up text into runs of one style, starting from the base colour and size.
std::vector<TextRun> parseRichText(std::string_view text, Color baseColor, float baseSize);
// The text without its markup.
std::string stripRichText(std::string_view text);
// Text made safe to show literally inside rich text (outside text such as an ad's).
std::string escapeRichText(std::string_view text);

// The next code point of UTF-8 text at `index` (moved past it); a malformed byte reads as U+FFFD.
char32_t decodeUtf8(std::string_view text, size_t& index);
// Number of code points.
size_t codePointCount(std::string_view text);

}  // namespace engine
