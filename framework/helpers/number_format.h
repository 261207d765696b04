// Fixed-point number texts that never consult the OS locale: the value is first taken to a number of
// significant digits (15 for a double, 7 for a float, as the game's texts expect), then rounded half
// away from zero to the wanted decimals, with a chosen decimal separator and no digit grouping.
#pragma once

#include <string>

namespace gunsim {

// "{0:00.00}" is FormatFixed(v, 2, 2). NaN gives "NaN", infinities "Infinity" and "-Infinity"; a value
// that rounds to zero carries no minus sign.
std::string FormatFixed(double value, int decimals, int minIntegerDigits = 1, char decimalSeparator = '.',
                        int significantDigits = 15);

// "{0:00}" of an integer: at least `minDigits` digits, the minus sign in front of them.
std::string FormatInteger(long long value, int minDigits = 1);

}  // namespace gunsim
