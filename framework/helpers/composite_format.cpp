// Composite formatting: the placeholder parser and the number formats.
#include "framework/helpers/composite_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "framework/helpers/number_format.h"

namespace gunsim {
namespace {

// Turns a format text and its arguments into one string. FormatComposite scans the text once,
// splits each placeholder into index, alignment and specifier, and lets FormatArg::format write
// the argument before Aligned pads it. A numeric specifier is tried as a custom pattern first and
// as a standard letter second. Errors leave as std::invalid_argument carrying one of these three
// messages, and no partial text is returned.
constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* kBadSpecifier = "Format specifier was invalid.";

// The shortest text that reads back as the same number ("1.5", "1E+20").
std::string Shortest(double value, bool single) {
  // NaN and the infinities are handled first because to_chars would spell them "nan" and "inf".
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  // Narrowing back to float matters: 0.1f held as a double would otherwise print as
  // 0.10000000149011612 instead of 0.1.
  auto written = single ? std::to_chars(buffer, buffer + sizeof buffer, float(value))
                        : std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, written.ptr);
  if (auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

// Groups of three digits before the decimal separator.
std::string Grouped(std::string text) {
  const size_t start = text[0] == '-' ? 1 : 0;
  size_t end = text.find('.');
  if (end == std::string::npos) end = text.size();
  // Works from right to left, so an inserted comma never shifts a position still to be visited.
  // "-1234567.50" becomes "-1234,567.50", then "-1,234,567.50"; the start offset keeps a comma
  // from landing right after the sign.
  for (size_t at = end; at > start + 3;) {
    at -= 3;
    text.insert(at, ",");
  }
  return text;
}

// The digits count after a standard format letter ("D3" -> 3), or fallback when there is none.
int Precision(std::string_view spec, int fallback) {
  // The specifier must not be empty; format() has dealt with that case before it calls here.
  if (spec.size() == 1) return fallback;
  int digits = 0;
  auto [end, error] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), digits);
  // Checking the end pointer rejects trailing characters, so "D3x" is an error and not read as
  // "D3".
  if (error != std::errc() || end != spec.data() + spec.size() || digits > 99)
    throw std::invalid_argument(kBadSpecifier);
  return digits;
}

// A custom pattern of '0' (a digit always written) and '#' (a digit written when needed), with an
// optional '.': "00" is two digits at least, "0.##" up to two decimals.
bool CustomNumber(std::string_view spec, double value, std::string& out) {
  // Returning false means "not a custom pattern" and leaves out untouched, so the caller goes on
  // to the standard letters.
  if (spec.empty() || spec.find_first_not_of("0#.") != std::string_view::npos) return false;
  const size_t point = spec.find('.');
  if (spec.find('.', point == std::string_view::npos ? spec.size() : point + 1) != std::string_view::npos)
    return false;
  const std::string_view whole = spec.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : spec.substr(point + 1);
  const int minWhole = int(std::count(whole.begin(), whole.end(), '0'));
  const int maxDecimals = int(fraction.size());
  // The last '0' decides how many decimals are mandatory, even with a '#' before it: ".0#" needs
  // one and ".#0" needs two.
  const int minDecimals =
      int(fraction.find_last_of('0') == std::string_view::npos ? 0 : fraction.find_last_of('0') + 1);
  std::string text = FormatFixed(value, maxDecimals, std::max(minWhole, 0));
  // Trims optional zeros down to the mandatory decimals. With "0.##", 1.5 goes from "1.50" to
  // "1.5", and 2 goes from "2.00" to "2" because a bare point is dropped too.
  if (maxDecimals > minDecimals) {
    const size_t dot = text.find('.');
    size_t keep = text.size();
    while (keep > dot + 1 + size_t(minDecimals) && text[keep - 1] == '0') --keep;
    if (keep == dot + 1) keep = dot;
    text.resize(keep);
  }
  // Without a '0' before the point the leading zero is not wanted: "#.##" writes 0.5 as ".5" and
  // -0.5 as "-.5".
  if (minWhole == 0 && (text.rfind("0.", 0) == 0)) text.erase(0, 1);
  if (minWhole == 0 && (text.rfind("-0.", 0) == 0)) text.erase(1, 1);
  out = text;
  return true;
}

// Pads but never cuts. "5" becomes "  5" with alignment 3 and "5  " with -3; alignment 0 leaves
// the text alone.
std::string Aligned(std::string text, int alignment) {
  const size_t width = size_t(std::abs(alignment));
  if (text.size() >= width) return text;
  const std::string pad(width - text.size(), ' ');
  return alignment > 0 ? pad + text : text + pad;
}

}  // namespace

// Text and bool ignore the specifier, even an unknown one. Numbers go on to the pattern and letter
// formats, where D and X accept whole numbers only.
std::string FormatArg::format(std::string_view spec) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "True" : "False";
  const auto* whole = std::get_if<int64_t>(&value_);
  const double number = whole ? double(*whole) : std::get<double>(value_);
  if (spec.empty()) return whole ? std::to_string(*whole) : Shortest(number, single_);
  std::string custom;
  if (CustomNumber(spec, number, custom)) return custom;
  switch (spec[0]) {
    case 'D':
    case 'd':
      if (!whole) throw std::invalid_argument(kBadSpecifier);
      return FormatInteger(*whole, Precision(spec, 1));
    case 'F':
    case 'f':
      return FormatFixed(number, Precision(spec, 2));
    case 'N':
    case 'n':
      return Grouped(FormatFixed(number, Precision(spec, 2)));
    case 'X':
    case 'x': {
      if (!whole) throw std::invalid_argument(kBadSpecifier);
      char buffer[32];
      // The precision is passed as the zero-padded width, so 255 with "X4" gives "00FF".
      std::snprintf(buffer, sizeof buffer, spec[0] == 'X' ? "%0*llX" : "%0*llx", Precision(spec, 1),
                    static_cast<unsigned long long>(*whole));
      return buffer;
    }
    default:
      throw std::invalid_argument(kBadSpecifier);
  }
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // The '}' that ends a placeholder never reaches this test, because the loop jumps past it; one
    // seen here is either doubled or an error.
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      throw std::invalid_argument(kBadFormat);
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // The first '}' ends the placeholder, so a specifier cannot contain one.
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) throw std::invalid_argument(kBadFormat);
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::string_view spec;
    // The colon is split off before the comma, so a comma after the colon belongs to the
    // specifier. "{0,6:F1}" gives specifier "F1", alignment 6 and index 0; 2.5 is written as "2.5"
    // behind three blanks.
    if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
      spec = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int alignment = 0;
    if (const size_t comma = item.find(','); comma != std::string_view::npos) {
      std::string_view width = item.substr(comma + 1);
      while (!width.empty() && width.front() == ' ') width.remove_prefix(1);
      auto [end, error] = std::from_chars(width.data(), width.data() + width.size(), alignment);
      if (error != std::errc() || end != width.data() + width.size()) throw std::invalid_argument(kBadFormat);
      item = item.substr(0, comma);
    }
    size_t index = 0;
    auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), index);
    // The index must be digits and nothing else: "{}" and "{ 0}" are both malformed.
    if (item.empty() || error != std::errc() || end != item.data() + item.size())
      throw std::invalid_argument(kBadFormat);
    if (index >= args.size()) throw std::invalid_argument(kBadIndex);
    out += Aligned(args[index].format(spec), alignment);
    // The loop's own increment then steps past the closing brace.
    i = close;
  }
  return out;
}

}  // namespace gunsim
