// Banner sizes in density-independent units (dp): the standard banner, the medium rectangle and the
// anchored adaptive size (full width, height by the rule in docs/sdk.md).
#pragma once

#include <string>

namespace sdk {

class AdSize {
 public:
  enum class Kind { Banner, MediumRectangle, AnchoredAdaptive };
  // Asks the SDK for the full safe width when passed as the width of an adaptive size.
  static constexpr int kFullWidth = -1;

  static AdSize banner() { return AdSize(Kind::Banner, 320, 50, false); }
  static AdSize mediumRectangle() { return AdSize(Kind::MediumRectangle, 300, 250, false); }
  // The anchored adaptive size for a width and orientation. Height: portrait 50..90 dp (width / 6.4,
  // rounded), landscape 32..90 dp (width / 10, rounded). Widths below 1 count as 1.
  static AdSize anchoredAdaptive(int widthDp, bool landscape);

  Kind kind() const { return kind_; }
  int widthDp() const { return width_; }
  int heightDp() const { return height_; }
  bool landscape() const { return landscape_; }
  // Stable text, e.g. "320x50 banner", "300x250 medium rectangle", "384x60 anchored adaptive portrait".
  std::string text() const;
  bool operator==(const AdSize&) const = default;

 private:
  AdSize(Kind kind, int width, int height, bool landscape)
      : kind_(kind), width_(width), height_(height), landscape_(landscape) {}
  Kind kind_;
  int width_;
  int height_;
  bool landscape_;
};

}  // namespace sdk
