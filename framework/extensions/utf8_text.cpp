// Code-point casing through the C.UTF-8 locale's wide-character tables, and code-point counting.
#include "framework/extensions/utf8_text.h"

#include <locale>
#include <optional>

namespace gunsim {
namespace {

// The locale is looked up once, on first use, and the result is kept, failure included. Null means
// that it could not be created.
const std::locale* utf8Locale() {
  static const std::optional<std::locale> locale = []() -> std::optional<std::locale> {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::exception&) {
      // std::locale throws when the system lacks the named locale; casing then covers ASCII only.
      return std::nullopt;
    }
  }();
  return locale ? &*locale : nullptr;
}

char32_t upper(char32_t c) {
  // ASCII is mapped by hand, so it works without the locale and does not depend on the device's
  // language.
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  const std::locale* locale = utf8Locale();
  if (!locale) return c;
  // One code point maps to exactly one, so a letter whose capital form needs two cannot be
  // expanded here.
  return char32_t(std::toupper(wchar_t(c), *locale));
}

char32_t lower(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  const std::locale* locale = utf8Locale();
  if (!locale) return c;
  return char32_t(std::tolower(wchar_t(c), *locale));
}

// Writes c in the shortest UTF-8 form: U+0131 takes two bytes, 0xC0 | 4 = 0xC4 and 0x80 | 0x31 =
// 0xB1.
void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Decodes one well-formed UTF-8 sequence at text[i]; returns its length, 0 when malformed.
size_t decode(std::string_view text, size_t i, char32_t& c) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07;
  } else {
    // The byte is a continuation byte or 0xF8 and above, neither of which can start a character.
    return 0;
  }
  // The text ends inside the sequence; checking here keeps the loop below within bounds.
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // Indexed by length, this rejects overlong forms: 0xC0 0xAF would decode to 0x2F, below the 0x80
  // that two bytes must reach. Surrogates and values above 0x10FFFF are refused as well.
  static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

// The length of the character at text[i]: a well-formed sequence, or 1 for a stray byte.
size_t characterLength(std::string_view text, size_t i) {
  char32_t c;
  const size_t length = decode(text, i, c);
  return length == 0 ? 1 : length;
}

template <class Map>
std::string mapCodePoints(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t c;
    const size_t length = decode(text, i, c);
    if (length == 0) {
      // A malformed byte is copied unchanged and decoding restarts at the next byte, so bad input
      // is neither lost nor able to stall the loop.
      out += text[i++];
      continue;
    }
    append(out, map(c));
    i += length;
  }
  return out;
}

}  // namespace

std::string ToUpperInvariant(std::string_view text) { return mapCodePoints(text, upper); }

std::string ToLowerInvariant(std::string_view text) { return mapCodePoints(text, lower); }

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  // Steps by characterLength just as FirstCodePoints does, so the two agree on malformed text too,
  // where each stray byte counts as one.
  for (size_t i = 0; i < text.size(); i += characterLength(text, i)) ++count;
  return count;
}

std::string_view FirstCodePoints(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t taken = 0; taken < count && i < text.size(); ++taken) i += characterLength(text, i);
  // The result is a view into the caller's text and must not outlive it. A count beyond the end
  // gives the whole text.
  return text.substr(0, i);
}

}  // namespace gunsim
