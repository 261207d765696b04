// Labels: markup, measuring and line layout.
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Text::Text() { setColor(Color::rgba8(50, 50, 50)); }

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  contentChanged();
}

void Text::setFont(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  contentChanged();
}

void Text::setFontSize(int size) {
  // Limited before the comparison, so asking for 0 on a label already at size 1 counts as no
  // change.
  size = std::max(1, size);
  if (size == fontSize_) return;
  fontSize_ = size;
  contentChanged();
}

void Text::setSupportRichText(bool value) {
  if (value == richText_) return;
  richText_ = value;
  contentChanged();
}

void Text::setHorizontalOverflow(HorizontalWrap wrap) {
  if (wrap == horizontal_) return;
  horizontal_ = wrap;
  contentChanged();
}

void Text::setLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  contentChanged();
}

std::vector<TextRun> Text::runs() const {
  // With markup off, tags stay in the text as ordinary characters.
  if (!richText_) return {{text_, color(), float(fontSize_), false, false}};
  return parseRichText(text_, color(), float(fontSize_));
}

std::string Text::plainText() const { return richText_ ? stripRichText(text_) : text_; }

float Text::lineHeight() const {
  // Uses the label's own font size, so size tags inside the text do not change the line height.
  return object().world().app().service<CanvasManager>().fontMetrics().lineHeight(font_, float(fontSize_)) *
         lineSpacing_;
}

std::vector<TextLine> Text::layoutLines() const {
  return layoutLines(horizontal_ == HorizontalWrap::Wrap ? rectTransform().rect().width : 0.f);
}

std::vector<TextLine> Text::layoutLines(float width) const {
  const FontMetrics& metrics = object().world().app().service<CanvasManager>().fontMetrics();
  // Starts with one line, so even empty text yields a line of width 0.
  std::vector<TextLine> lines(1);
  // Words are measured whole so a wrap never splits one, unless a word alone is wider than the line.
  auto append = [](TextLine& line, const TextRun& style, std::string_view piece, float w) {
    if (piece.empty()) return;
    // Neighbouring pieces of the same style join one run. Text arrives one character at a time,
    // and the wrap below relies on this joining to find a whole word in the last run.
    if (!line.runs.empty() && line.runs.back().color == style.color && line.runs.back().size == style.size &&
        line.runs.back().bold == style.bold && line.runs.back().italic == style.italic)
      line.runs.back().text += piece;
    else
      line.runs.push_back({std::string(piece), style.color, style.size, style.bold, style.italic});
    line.width += w;
  };
  for (const TextRun& run : runs()) {
    std::string_view s = run.text;
    size_t i = 0;
    while (i < s.size()) {
      size_t start = i;
      // decodeUtf8 moves i past the character, so start to i covers all its bytes and a multi-byte
      // character is never cut.
      char32_t cp = decodeUtf8(s, i);
      if (cp == U'\n') {
        lines.emplace_back();
        continue;
      }
      float w = metrics.advance(font_, cp, run.size, run.bold);
      TextLine& line = lines.back();
      bool isSpace = cp == U' ';
      // A space never starts a new line; it may hang over the edge and is trimmed later. The small
      // tolerance absorbs float rounding when the width equals the measured text. The check for a
      // non-empty line lets a character wider than the line be placed instead of wrapping again.
      if (width > 0 && !isSpace && line.width + w > width + 1e-3f && line.width > 0) {
        // Move the unfinished word (the text after the last space of this line) to a new line.
        TextLine next;
        if (!line.runs.empty()) {
          TextRun& last = line.runs.back();
          size_t space = last.text.rfind(' ');
          // With 10 units per character and width 50, "ab cdef" overflows at 'e': "cd" moves down,
          // the old line drops from 50 to 30, and the new one starts at 20 and ends at 40. With no
          // space, or nothing after it, the new line starts empty.
          if (space != std::string::npos && space + 1 < last.text.size()) {
            std::string word = last.text.substr(space + 1);
            float wordWidth = 0;
            for (size_t k = 0; k < word.size();)
              wordWidth += metrics.advance(font_, decodeUtf8(word, k), last.size, last.bold);
            TextRun moved = last;
            moved.text = word;
            last.text.erase(space + 1);
            line.width -= wordWidth;
            next.runs.push_back(moved);
            next.width = wordWidth;
          }
        }
        // Growing the vector can invalidate the reference `line`, so the append below asks for
        // lines.back() again.
        lines.push_back(std::move(next));
      }
      append(lines.back(), run, s.substr(start, i - start), w);
    }
  }
  // Spaces at the end of a wrapped line take no room.
  for (auto& line : lines) {
    // Works backwards through the runs: a run made only of spaces is removed and the one before it
    // is looked at next. Without wrapping, the spaces and their width are kept.
    while (!line.runs.empty()) {
      TextRun& last = line.runs.back();
      size_t n = 0;
      while (n < last.text.size() && last.text[last.text.size() - 1 - n] == ' ') ++n;
      if (n == 0) break;
      if (width > 0) {
        line.width -= n * metrics.advance(font_, U' ', last.size, last.bold);
        last.text.erase(last.text.size() - n);
        if (last.text.empty()) {
          line.runs.pop_back();
          continue;
        }
      }
      break;
    }
    // Subtracting measured widths can leave a tiny negative remainder.
    line.width = std::max(0.f, line.width);
  }
  return lines;
}

float Text::preferredWidth() const {
  float w = 0;
  // Width 0 turns wrapping off, so only line breaks in the text split it and the longest line
  // decides.
  for (auto& line : layoutLines(0)) w = std::max(w, line.width);
  return w;
}

float Text::preferredHeight() const {
  // Needed because layoutLines returns one line even for empty text, which would give a full line
  // height.
  if (text_.empty()) return 0;
  auto lines = layoutLines();
  return float(lines.size()) * lineHeight();
}

int Text::registerDirtyLayoutCallback(std::function<void()> callback) {
  // Ids count up from 1 and are not reused, so an old id cannot remove a newer callback.
  int id = nextCallbackId_++;
  callbacks_.push_back({id, std::move(callback)});
  return id;
}

void Text::unregisterDirtyLayoutCallback(int id) {
  std::erase_if(callbacks_, [id](const Callback& c) { return c.id == id; });
}

void Text::contentChanged() {
  setLayoutDirty();
  // The layout is marked dirty even when the callbacks are skipped, because the label is inactive
  // or a callback changed it.
  if (notifying_ || !isActiveAndEnabled()) return;
  notifying_ = true;
  // Callbacks may register or unregister while running, which would upset a loop over the live
  // list. One removed during the pass still runs in it if its turn has not come.
  auto snapshot = callbacks_;
  for (auto& c : snapshot) {
    if (!c.fn) continue;
    try {
      c.fn();
    } catch (...) {
      // Catching here lets the remaining callbacks run and makes sure notifying_ is reset;
      // otherwise later changes would notify nobody.
      logCurrentException("text layout callback of '" + object().name() + "'");
    }
  }
  notifying_ = false;
}

}  // namespace engine
