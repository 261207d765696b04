// Laying a label's text out in its rectangle: rich-text runs broken into lines (at spaces when the
// label wraps, always at line breaks), each line aligned, baselines shared across styles.
#pragma once

#include <string>
#include <vector>

#include "backend/draw_list.h"
#include "backend/font_library.h"

namespace backend {

// One piece of one line, in target pixels; y is the top of the piece's own font box.
struct PlacedText {
  std::string text;
  int pixelSize = 0;
  bool bold = false;
  bool italic = false;
  engine::Color color;
  float x = 0, y = 0, width = 0, height = 0;
};

struct TextBlock {
  std::vector<PlacedText> pieces;
  float width = 0, height = 0;  // of the laid-out text
};

// Lays `text` out in `box` (target pixels), with sizes multiplied by `scale`.
TextBlock layoutText(FontLibrary& fonts, const std::string& text, const TextStyle& style, engine::Color color,
                     float scale, engine::Rect box);

}  // namespace backend
