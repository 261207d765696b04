// The texts of a native ad as a panel shows them: cut to a limit of characters (code points, never
// inside one) followed by "...", upper-cased where the panel wants capitals, and escaped, since the
// panel's labels read rich-text markup and an ad's text is not the game's.
#pragma once

#include <string>
#include <string_view>

namespace gunsim {

// The text, or `fallback` when it is empty; longer than maxLength characters: its first maxLength
// characters and "...". Upper-cased when asked (the cut counts the characters before the casing).
std::string LimitNativeText(std::string_view text, std::string_view fallback, int maxLength, bool upperCase);
// Text for a rich-text label, shown exactly as written.
std::string NativeLabelText(std::string_view text);

}  // namespace gunsim
