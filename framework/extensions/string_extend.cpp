// StringExtend::RegexToId.
#include "framework/extensions/string_extend.h"

#include "framework/extensions/utf8_text.h"

namespace gunsim {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kDotlessI = "\xC4\xB1";  // U+0131

// The search resumes after the inserted text, so a replacement is not scanned again. `from` must
// not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string StringExtend::RegexToId(std::string_view value, int maxLength) {
  if (value.empty()) return {};
  // A zero or negative maxLength becomes 0, which turns a non-empty name into an empty id.
  const size_t limit = maxLength > 0 ? size_t(maxLength) : 0;
  std::string cut;
  if (CodePointCount(value) <= limit)
    cut = value;
  else if (limit < kEllipsis.size())
    cut = FirstCodePoints(value, limit);
  else
    cut = std::string(FirstCodePoints(value, limit - kEllipsis.size())) + std::string(kEllipsis);
  // Cutting comes before the replacements: "AK-47 Gold" with maxLength 8 becomes "AK-47..." and
  // then "ak_47...".
  std::string id = ToLowerInvariant(cut);
  ReplaceAll(id, " ", "_");
  ReplaceAll(id, "-", "_");
  ReplaceAll(id, kDotlessI, "i");
  return id;
}

}  // namespace gunsim
