// Names of the ads SDK's enumerations.
#include "sdk/ads/ad_types.h"

namespace sdk {

// Maps enumeration values to fixed text, returning views of string literals, so callers can keep
// the result without copying it. The app state is a two-way choice, while positions and formats
// each go through a switch with a fallback after it.
std::string_view appStateName(AppState state) {
  return state == AppState::Foreground ? "Foreground" : "Background";
}

std::string_view adPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return "Top";
    case AdPosition::Bottom:
      return "Bottom";
    case AdPosition::TopLeft:
      return "TopLeft";
    case AdPosition::TopRight:
      return "TopRight";
    case AdPosition::BottomLeft:
      return "BottomLeft";
    case AdPosition::BottomRight:
      return "BottomRight";
    case AdPosition::Center:
      return "Center";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "Unknown";
}

std::string_view adFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::AppOpen:
      return "app-open";
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Native:
      return "native";
  }
  return "unknown";
}

}  // namespace sdk
