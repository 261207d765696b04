// Rich-text parsing.
#include "engine/ui/rich_text.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {
namespace {

// Turns marked-up UTF-8 text into runs of uniform style, and offers stripping, escaping and code
// point decoding beside it. The parser scans once, keeping a stack of open styles and a buffer of
// pending text; the buffer is flushed with the top style just before the stack changes. A tag that
// fails to parse, including one with a colour or size that is refused here, stays in the text as
// written. Stripping reuses the same parser, so both agree on what counts as markup.
std::optional<Color> parseColor(std::string_view v) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    // Alpha starts at 255, so a six-digit colour is opaque: #FF8000 gives 255, 128, 0, 255.
    int channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < v.size(); i += 2) {
      // Reading i + 1 stays in range because the length was checked to be 6 or 8.
      int hi = hex(v[i]), lo = hex(v[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[i / 2] = hi * 16 + lo;
    }
    return Color::rgba8(channels[0], channels[1], channels[2], channels[3]);
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static const Named names[] = {{"black", {0, 0, 0, 1}},
                                {"white", {1, 1, 1, 1}},
                                {"red", {1, 0, 0, 1}},
                                {"green", {0, 0.5f, 0, 1}},
                                {"lime", {0, 1, 0, 1}},
                                {"blue", {0, 0, 1, 1}},
                                {"yellow", {1, 1, 0, 1}},
                                {"cyan", {0, 1, 1, 1}},
                                {"aqua", {0, 1, 1, 1}},
                                {"magenta", {1, 0, 1, 1}},
                                {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                {"orange", {1, 0.65f, 0, 1}},
                                {"purple", {0.5f, 0, 0.5f, 1}},
                                {"brown", {0.65f, 0.16f, 0.16f, 1}},
                                {"silver", {0.75f, 0.75f, 0.75f, 1}}};
  // The match is exact and case-sensitive: "red" is found, "Red" is not.
  for (auto& n : names)
    if (n.name == v) return n.color;
  return std::nullopt;
}

// One level of open markup: the complete style in force there, not just what its tag changed, so
// closing a tag is a plain pop.
struct Style {
  Color color;
  float size;
  bool bold;
  bool italic;
  std::string tag;  // the tag that opened this style
};

}  // namespace

// Needs i < s.size(). It moves i by at least one byte on every path, so loops over the text end
// even on malformed input.
char32_t decodeUtf8(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  auto cont = [&](size_t k) {
    // The bounds check comes first, so a sequence cut off by the end of the text falls through to
    // the malformed case.
    return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
  };
  auto bits = [&](size_t k) { return char32_t(static_cast<unsigned char>(s[i + k]) & 0x3F); };
  if (c < 0x80) {
    ++i;
    return c;
  }
  if ((c & 0xE0) == 0xC0 && cont(1)) {
    // Example: bytes C3 A9 give (3 << 6) | 0x29 = 0xE9.
    char32_t cp = (char32_t(c & 0x1F) << 6) | bits(1);
    i += 2;
    // A value that would fit in fewer bytes is an overlong form and reads as U+FFFD, with both
    // bytes consumed.
    return cp >= 0x80 ? cp : U'\uFFFD';
  }
  if ((c & 0xF0) == 0xE0 && cont(1) && cont(2)) {
    char32_t cp = (char32_t(c & 0x0F) << 12) | (bits(1) << 6) | bits(2);
    i += 3;
    return cp >= 0x800 ? cp : U'\uFFFD';
  }
  if ((c & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
    char32_t cp = (char32_t(c & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
    i += 4;
    return cp >= 0x10000 && cp <= 0x10FFFF ? cp : U'\uFFFD';
  }
  // Only one byte is skipped, so decoding can pick up again at the next valid lead byte.
  ++i;
  return U'\uFFFD';
}

size_t codePointCount(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    decodeUtf8(s, i);
    ++n;
  }
  return n;
}

std::vector<TextRun> parseRichText(std::string_view text, Color baseColor, float baseSize) {
  std::vector<TextRun> runs;
  // The bottom entry holds the base style and is never popped, so stack.back() is valid
  // throughout.
  std::vector<Style> stack{{baseColor, baseSize, false, false, ""}};
  std::string current;
  // Emits the pending text in the current top style, joining it to the previous run when the
  // styles are equal. Tags with nothing between them therefore add no empty runs.
  auto flush = [&] {
    if (current.empty()) return;
    const Style& s = stack.back();
    if (!runs.empty() && runs.back().color == s.color && runs.back().size == s.size &&
        runs.back().bold == s.bold && runs.back().italic == s.italic)
      runs.back().text += current;
    else
      runs.push_back({current, s.color, s.size, s.bold, s.italic});
    current.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '&') {
      static const std::pair<std::string_view, char> entities[] = {
          {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
      bool matched = false;
      for (auto& [name, ch] : entities)
        if (text.substr(i, name.size()) == name) {
          current += ch;
          i += name.size();
          matched = true;
          break;
        }
      // An ampersand that starts no known entity is kept as a plain character.
      if (!matched) current += text[i++];
      continue;
    }
    if (c == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (!tag.empty() && tag[0] == '/') {
          std::string_view name = tag.substr(1);
          // Only the innermost open tag can be closed. In "<b><i>x</b>" the end tag does not match
          // "i", so it is shown as text and both styles stay open.
          if (stack.size() > 1 && stack.back().tag == name) {
            flush();
            stack.pop_back();
            handled = true;
          }
        } else {
          // Starting from a copy of the current style lets nested tags add up, such as bold inside
          // a colour.
          Style next = stack.back();
          std::string_view name = tag, value;
          if (size_t eq = tag.find('='); eq != std::string_view::npos) {
            name = tag.substr(0, eq);
            value = tag.substr(eq + 1);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
              value = value.substr(1, value.size() - 2);
          }
          if (name == "b" && value.empty()) {
            next.bold = true;
            handled = true;
          } else if (name == "i" && value.empty()) {
            next.italic = true;
            handled = true;
          } else if (name == "color") {
            if (auto col = parseColor(value)) {
              next.color = *col;
              handled = true;
            }
          } else if (name == "size") {
            float size = 0;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The whole value must be a number: "12px" stops at the "p" and is refused.
            if (ec == std::errc() && ptr == value.data() + value.size() && size > 0) {
              next.size = size;
              handled = true;
            }
          }
          if (handled) {
            // Text gathered so far belongs to the outer style, so it is flushed before the push.
            flush();
            next.tag = std::string(name);
            stack.push_back(next);
          }
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // Only the '<' of an unhandled tag is taken here, and scanning resumes right after it. In "a <
    // b <b>x</b>" the first bracket becomes text and the real tag is still found.
    current += text[i++];
  }
  // Tags still open at the end simply apply up to the last character.
  flush();
  return runs;
}

std::string stripRichText(std::string_view text) {
  std::string out;
  // Colour and size are arbitrary here since only the text is kept. Entities come out decoded, so
  // the result is plain text, not markup to parse again.
  for (auto& run : parseRichText(text, Color::white(), 1)) out += run.text;
  return out;
}

std::string escapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

}  // namespace engine
