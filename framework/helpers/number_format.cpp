// Decimal digit rounding on the text of a number.
#include "framework/helpers/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gunsim {

// Both functions turn numbers into text by working on decimal digits. FormatFixed has snprintf
// produce the significant digits and a power of ten, rounds that digit string by hand, then lays
// it out around the separator, adding the sign last. FormatInteger pads the digits of the
// magnitude and puts the sign in front.
std::string FormatFixed(double value, int decimals, int minIntegerDigits, char decimalSeparator,
                        int significantDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  decimals = std::clamp(decimals, 0, 99);
  minIntegerDigits = std::clamp(minIntegerDigits, 1, 99);
  significantDigits = std::clamp(significantDigits, 1, 17);

  // "d.ddd...e±XX": the significant digits and the power of ten of the first one.
  char buffer[64];
  // The sign is left out here, and the loop below takes only digits, so a locale's own decimal
  // point is skipped.
  std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  if (digits.find_first_not_of('0') == std::string::npos) {
    digits = "0";
    exponent = 0;
  }

  // Keep the digits down to the last decimal; round on the first digit dropped.
  const int keep = exponent + 1 + decimals;
  // Even the first digit lies beyond the place that decides rounding: 0.001 to one decimal has
  // exponent -3 and keep -1, so it becomes zero.
  if (keep < 0) {
    digits = "0";
    exponent = 0;
  } else if (keep < int(digits.size())) {
    // Read before the resize cuts this digit off. With keep 0 no digit is left, yet 0.7 to no
    // decimals still rounds up to 1 through the insert below.
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
      int i = keep - 1;
      for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        // The carry ran past the first digit: 9.995 to two decimals keeps 999, turns it into 000,
        // then 1000 with exponent 1, giving 10.00.
        digits.insert(digits.begin(), '1');
        ++exponent;
      }
    }
    if (digits.empty()) digits = "0";
  }

  // Lay the digits out around the decimal point.
  std::string integerPart, fractionPart;
  const int pointAt = exponent + 1;  // digits before the point
  for (int i = 0; i < pointAt; ++i) integerPart += i < int(digits.size()) ? digits[i] : '0';
  for (int i = 0; i < decimals; ++i) {
    const int at = pointAt + i;
    fractionPart += at >= 0 && at < int(digits.size()) ? digits[at] : '0';
  }
  // For an all-zero part the search returns npos, so min limits the erase to the whole string; the
  // padding then restores at least one zero.
  integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size()));
  if (int(integerPart.size()) < minIntegerDigits)
    integerPart.insert(0, minIntegerDigits - integerPart.size(), '0');

  const bool isZero = integerPart.find_first_not_of('0') == std::string::npos &&
                      fractionPart.find_first_not_of('0') == std::string::npos;
  std::string text = value < 0 && !isZero ? "-" : "";
  text += integerPart;
  if (decimals > 0) {
    text += decimalSeparator;
    text += fractionPart;
  }
  return text;
}

std::string FormatInteger(long long value, int minDigits) {
  // Negating in unsigned arithmetic keeps the smallest long long valid, whose magnitude does not
  // fit the signed type.
  const unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
  std::string digits = std::to_string(magnitude);
  if (int(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace gunsim
