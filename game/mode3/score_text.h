// The text of a score or total as the target range shows it: exactly two decimals with a comma and no
// digit grouping ("57,25", "100,00"), rounded half away from zero, whatever the machine's locale.
#pragma once

#include <string>

namespace gunsim {

std::string ScoreText(float score);
// The value ScoreText shows, as a number (56.996 shows as 57,00 and reads as 57).
double ShownScore(float score);

}  // namespace gunsim
