// Native-ad texts: limits, fallbacks, capitals and escaping.
#include "ads/native/native_text.h"

#include <algorithm>

#include "engine/ui/rich_text.h"
#include "framework/extensions/utf8_text.h"

namespace gunsim {

std::string LimitNativeText(std::string_view text, std::string_view fallback, int maxLength, bool upperCase) {
  const std::string_view chosen = text.empty() ? fallback : text;
  const size_t limit = static_cast<size_t>(std::max(maxLength, 0));
  const bool cut = CodePointCount(chosen) > limit;
  std::string shown(cut ? FirstCodePoints(chosen, limit) : chosen);
  if (upperCase) shown = ToUpperInvariant(shown);
  if (cut) shown += "...";
  return shown;
}

std::string NativeLabelText(std::string_view text) { return engine::escapeRichText(text); }

}  // namespace gunsim
