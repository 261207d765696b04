// Unit-id shapes known to the ads stand-in.
#include "sdk/ads/unit_ids.h"

#include <algorithm>
#include <cctype>

namespace sdk {

// Checks unit ids as plain text, with no trimming or case folding, so a listed id with a trailing
// space is neither a test id nor well formed.
const std::array<std::string_view, 10> kTestUnitIds = {
    "ca-app-pub-3940256099942544/6300978111", "ca-app-pub-3940256099942544/1033173712",
    "ca-app-pub-3940256099942544/5224354917", "ca-app-pub-3940256099942544/3419835294",
    "ca-app-pub-3940256099942544/2247696110", "ca-app-pub-3940256099942544/2934735716",
    "ca-app-pub-3940256099942544/4411468910", "ca-app-pub-3940256099942544/1712485313",
    "ca-app-pub-3940256099942544/5662855259", "ca-app-pub-3940256099942544/3986624511",
};

bool isTestUnitId(std::string_view id) {
  return std::find(kTestUnitIds.begin(), kTestUnitIds.end(), id) != kTestUnitIds.end();
}

// For "ca-app-pub-12/34" the rest is "12/34" with the slash at 2, and both parts are digits. Part
// lengths aren't checked.
bool isWellFormedUnitId(std::string_view id) {
  constexpr std::string_view prefix = "ca-app-pub-";
  if (id.substr(0, prefix.size()) != prefix) return false;
  auto rest = id.substr(prefix.size());
  auto slash = rest.find('/');
  // Empty parts must be refused here, because all_of is true for an empty range. A second slash
  // lands in the second part and fails as a non-digit.
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == rest.size()) return false;
  auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  return digits(rest.substr(0, slash)) && digits(rest.substr(slash + 1));
}

bool hasSurroundingSpace(std::string_view id) {
  if (id.empty()) return false;
  return std::isspace(static_cast<unsigned char>(id.front())) ||
         std::isspace(static_cast<unsigned char>(id.back()));
}

}  // namespace sdk
