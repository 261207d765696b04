// Line breaking and alignment of rich text with SDL_ttf's metrics.
#include "backend/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/rich_text.h"

namespace backend {
namespace {

// Turns a label into placed pieces in three passes. Runs are first cut into words, blanks and line
// breaks, each measured with its run's own font; words are then packed into lines greedily; the
// lines are placed last, because vertical alignment needs the total height. Widths, heights and
// the box are all in target pixels.
struct Piece {
  std::string text;
  int size;
  bool bold, italic;
  engine::Color color;
  bool space = false;
  bool newline = false;
  float width = 0;
  int ascent = 0, height = 0;
};

float measure(TTF_Font* font, const std::string& text) {
  if (!font || text.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return float(w);
}

}  // namespace

TextBlock layoutText(FontLibrary& fonts, const std::string& text, const TextStyle& style, engine::Color color,
                     float scale, engine::Rect box) {
  TextBlock block;
  std::vector<Piece> pieces;
  std::vector<engine::TextRun> runs;
  if (style.richText)
    runs = engine::parseRichText(text, color, style.fontSize);
  else
    runs.push_back({text, color, style.fontSize, false, false});
  for (const engine::TextRun& run : runs) {
    float size = run.size > 0 ? run.size : style.fontSize;
    // The scale goes in before rounding, so widths are measured at the size that is drawn: 15 at
    // scale 1.5 gives 23. Tiny text stays at one pixel.
    int px = std::max(1, int(std::lround(size * scale)));
    engine::Color c = run.color;
    bool bold = style.bold || run.bold, italic = style.italic || run.italic;
    TTF_Font* font = fonts.font(px, bold, italic);
    // Without a font nothing can be measured, so the whole label comes back empty.
    if (!font) return block;
    int ascent = TTF_FontAscent(font), height = TTF_FontHeight(font);
    // Words, the blanks between them and line breaks become separate pieces.
    size_t i = 0;
    const std::string& s = run.text;
    while (i < s.size()) {
      Piece p{{}, px, bold, italic, c};
      p.ascent = ascent, p.height = height;
      if (s[i] == '\n') {
        p.newline = true;
        ++i;
      } else if (s[i] == ' ' || s[i] == '\t') {
        size_t j = i;
        while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
        // A tab becomes one plain space.
        p.text.assign(j - i, ' ');
        p.space = true;
        i = j;
      } else {
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\n') ++j;
        p.text = s.substr(i, j - i);
        i = j;
      }
      p.width = measure(font, p.text);
      pieces.push_back(std::move(p));
    }
  }

  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    int ascent = 0, height = 0;
  };
  std::vector<Line> lines(1);
  int baseHeight = 0, baseAscent = 0;
  if (TTF_Font* f =
          fonts.font(std::max(1, int(std::lround(style.fontSize * scale))), style.bold, style.italic))
    baseHeight = TTF_FontHeight(f), baseAscent = TTF_FontAscent(f);
  for (Piece& p : pieces) {
    if (p.newline) {
      lines.emplace_back();
      continue;
    }
    Line* line = &lines.back();
    // The half pixel absorbs rounding: in a box 100 wide, a line at 80 still takes a word of 20
    // but not one of 21. A word wider than the box stays whole, since an empty line never breaks.
    if (style.wrap && box.width > 0 && !p.space && !line->pieces.empty() &&
        line->width + p.width > box.width + 0.5f) {
      // Blanks at the end of a broken line take no room.
      while (!line->pieces.empty() && line->pieces.back().space) {
        line->width -= line->pieces.back().width;
        line->pieces.pop_back();
      }
      lines.emplace_back();
      // Adding a line can move the vector's storage, so the old pointer must not be used.
      line = &lines.back();
    }
    // When wrapping, blanks that would open a later line are dropped; those opening the first line
    // stay as indentation.
    if (p.space && line->pieces.empty() && lines.size() > 1 && style.wrap) continue;
    line->width += p.width;
    line->ascent = std::max(line->ascent, p.ascent);
    line->height = std::max(line->height, p.height);
    line->pieces.push_back(std::move(p));
  }
  float total = 0;
  for (Line& line : lines) {
    // A line without pieces, as between two line breaks, takes the height of the label's base
    // font.
    if (line.height == 0) line.height = baseHeight, line.ascent = baseAscent;
    // Spacing counts between lines, not after the last: three lines of 20 at 1.5 total 30 + 30 +
    // 20 = 80.
    total += float(line.height) * (&line == &lines.back() ? 1.f : style.lineSpacing);
    block.width = std::max(block.width, line.width);
  }
  block.height = total;
  float y = box.y;
  if (style.vertical == VerticalAlign::Middle) y = box.y + (box.height - total) / 2;
  if (style.vertical == VerticalAlign::Bottom) y = box.y + box.height - total;
  for (Line& line : lines) {
    float x = box.x;
    if (style.horizontal == HorizontalAlign::Center) x = box.x + (box.width - line.width) / 2;
    if (style.horizontal == HorizontalAlign::Right) x = box.x + box.width - line.width;
    for (Piece& p : line.pieces) {
      // Blanks only move x. A piece with ascent 18 on a line with ascent 30 starts 12 lower, which
      // puts both on one baseline.
      if (!p.space)
        block.pieces.push_back({p.text, p.size, p.bold, p.italic, p.color, std::round(x),
                                std::round(y + float(line.ascent - p.ascent)), p.width, float(p.height)});
      x += p.width;
    }
    y += float(line.height) * style.lineSpacing;
  }
  return block;
}

}  // namespace backend
