// Gradient evaluation.
#include "engine/render/gradient.h"

#include <algorithm>

namespace engine {
namespace {
// Position of t between two key times, 0..1.
float between(float t, float a, float b) { return b > a ? (t - a) / (b - a) : 0.f; }
}  // namespace

// Keeps colour and alpha keys as two separate lists sorted by time, evaluates each on its own and
// joins the results. Evaluation depends on that order to find the two keys around a time.
void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  // A stable sort keeps keys of equal time in the order given, which decides the two sides of a
  // hard step.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::evaluate(float t) const {
  t = clamp01(t);
  Color out = Color::white();
  if (!colorKeys_.empty()) {
    if (t <= colorKeys_.front().time) {
      out = colorKeys_.front().color;
    } else if (t >= colorKeys_.back().time) {
      out = colorKeys_.back().color;
    } else {
      for (size_t i = 1; i < colorKeys_.size(); ++i) {
        // The first key at or after t ends the segment: with keys at 0 and 0.5, t = 0.25 blends
        // halfway. Of two keys at 0.5, the first colours t = 0.5 and the second starts the next
        // segment.
        if (t <= colorKeys_[i].time) {
          const auto& a = colorKeys_[i - 1];
          const auto& b = colorKeys_[i];
          out = lerp(a.color, b.color, between(t, a.time, b.time));
          break;
        }
      }
    }
  }
  // Overwrites whatever alpha the colour keys brought along, so opacity comes from the alpha keys
  // alone.
  out.a = 1;
  if (!alphaKeys_.empty()) {
    if (t <= alphaKeys_.front().time) {
      out.a = alphaKeys_.front().alpha;
    } else if (t >= alphaKeys_.back().time) {
      out.a = alphaKeys_.back().alpha;
    } else {
      for (size_t i = 1; i < alphaKeys_.size(); ++i) {
        if (t <= alphaKeys_[i].time) {
          const auto& a = alphaKeys_[i - 1];
          const auto& b = alphaKeys_[i];
          out.a = lerp(a.alpha, b.alpha, between(t, a.time, b.time));
          break;
        }
      }
    }
  }
  return out;
}

}  // namespace engine
