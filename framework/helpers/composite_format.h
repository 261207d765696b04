// Composite formatting of texts with numbered placeholders, as game code writes log lines:
// "{0}", "{1,8}" (right-aligned in 8, "-8" left-aligned), "{0:00.00}", "{2:D3}", "{0:N2}", "{1:X4}";
// "{{" and "}}" are braces. Numbers are written in one fixed culture ('.' for decimals, ',' for
// groups), never the machine's locale.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace gunsim {

// One argument: text, a whole number, a floating-point number or a bool.
class FormatArg {
 public:
  FormatArg(const char* text) : value_(std::string(text ? text : "")) {}
  FormatArg(std::string text) : value_(std::move(text)) {}
  FormatArg(std::string_view text) : value_(std::string(text)) {}
  FormatArg(bool value) : value_(value) {}
  FormatArg(float value) : value_(double(value)), single_(true) {}
  FormatArg(double value) : value_(value) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  FormatArg(T value) : value_(static_cast<int64_t>(value)) {}

  // The argument written with a format ("" for its plain text form).
  std::string format(std::string_view spec) const;

 private:
  std::variant<std::string, bool, int64_t, double> value_;
  bool single_ = false;  // a float: its plain form has the digits a float holds
};

// The format with its placeholders replaced. A malformed format, or a placeholder whose number has no
// argument, throws std::invalid_argument; an unknown number format too.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

}  // namespace gunsim
