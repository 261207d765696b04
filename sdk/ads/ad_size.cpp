// Banner sizes and the adaptive height rule.
#include "sdk/ads/ad_size.h"

#include <algorithm>
#include <cmath>

namespace sdk {

// Derives a banner height from the width and orientation and keeps it within fixed limits. In
// portrait, 360 gives 56.25, rounded to 56, while 200 gives 31 and is raised to 50; in landscape,
// 640 gives 64.
AdSize AdSize::anchoredAdaptive(int widthDp, bool landscape) {
  int width = std::max(widthDp, 1);
  int height = landscape ? std::clamp(int(std::lround(width / 10.0)), 32, 90)
                         : std::clamp(int(std::lround(width / 6.4)), 50, 90);
  return AdSize(Kind::AnchoredAdaptive, width, height, landscape);
}

std::string AdSize::text() const {
  std::string size = std::to_string(width_) + "x" + std::to_string(height_);
  switch (kind_) {
    case Kind::Banner:
      return size + " banner";
    case Kind::MediumRectangle:
      return size + " medium rectangle";
    case Kind::AnchoredAdaptive:
      return size + " anchored adaptive " + (landscape_ ? "landscape" : "portrait");
  }
  // Reached only for a kind that the switch does not list.
  return size;
}

}  // namespace sdk
