// Score texts.
#include "game/mode3/score_text.h"

#include <cmath>

#include "framework/helpers/number_format.h"

namespace gunsim {

// A float carries 7 significant digits, so 57.25f reads as 57.25 and not as 57.2499999.
std::string ScoreText(float score) { return FormatFixed(score, 2, 1, ',', 7); }

double ShownScore(float score) {
  if (!std::isfinite(score)) return score;
  // Read the shown digits back (by hand: the C library's number reading follows the locale).
  long long hundredths = 0;
  const std::string shown = FormatFixed(score, 2, 1, '.', 7);
  for (char c : shown)
    if (c >= '0' && c <= '9') hundredths = hundredths * 10 + (c - '0');
  return (shown.front() == '-' ? -1.0 : 1.0) * double(hundredths) / 100.0;
}

}  // namespace gunsim
