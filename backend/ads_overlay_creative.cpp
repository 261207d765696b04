// The stand-in's product catalogue and its generated ad pictures.
#include "backend/ads_overlay_creative.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "sdk/ads/creative_art.h"

namespace backend {
namespace {

using engine::Color;

// Fictional products only: the stand-in never advertises anything real.
const std::array<AdCreative, 7> kCreatives = {{
    {"Pixel Harvest", "Grow, trade and build the cosiest farm in the valley.", "Install", "Sunpatch Games",
     4.7f, Color::rgba8(0x2E, 0xA0, 0x4F)},
    {"Turbo Kart Legends", "Drift through forty neon tracks and race your friends live.", "Play now",
     "Redline Arcade", 4.5f, Color::rgba8(0xE8, 0x4A, 0x27)},
    {"Word Garden", "One puzzle a day keeps the mind in bloom.", "Install", "Quiet Leaf Studio", 4.8f,
     Color::rgba8(0x1E, 0x88, 0xE5)},
    {"Orbit Hotel", "Build a hotel in orbit and keep every guest smiling.", "Download", "Orbit Ten", 4.3f,
     Color::rgba8(0x7B, 0x3F, 0xE4)},
    {"Chef Rush", "Cook, plate and serve before the timer runs out!", "Play free", "Hot Pan Games", 4.6f,
     Color::rgba8(0xF0, 0x8C, 0x00)},
    {"Tiny Tactics", "Pocket-sized battles, big decisions.", "Install", "Cardboard Castle", 4.4f,
     Color::rgba8(0xD8, 0x1B, 0x60)},
    {"Aqua Sort", "Pour, sort, relax: two thousand calm levels.", "Get it", "Drip Labs", 4.2f,
     Color::rgba8(0x00, 0x97, 0xA7)},
}};

// Folds the high half into the low one, so seeds differing only above bit 31 still paint
// differently: 0x100000002 gives 3.
uint32_t seedOf(uint64_t seed) { return uint32_t(seed ^ (seed >> 32)); }

// The picture's pixel size: the aspect of `size`, the longer side at most `maxSide`.
std::pair<int, int> pixelSize(engine::Vec2 size, int maxSide) {
  // The floor of 1 avoids dividing by zero for an empty rectangle.
  float w = std::max(size.x, 1.f), h = std::max(size.y, 1.f);
  // Capped at 1, so small pictures are not enlarged: 1080 x 960 with a limit of 720 becomes 720 x
  // 640, while 100 x 50 stays as it is.
  float scale = std::min(1.f, float(maxSide) / std::max(w, h));
  return {std::max(1, int(std::lround(w * scale))), std::max(1, int(std::lround(h * scale)))};
}

}  // namespace

// Seed 9 picks index 2. A seed one higher picks the next product, wrapping after the last.
const AdCreative& creativeFor(uint64_t seed) { return kCreatives[seed % kCreatives.size()]; }

// The returned reference points into the map, whose entries stay put when others are added; it is
// good until endFrame drops the entry.
const ImageSource& CreativePictures::picture(Kind kind, uint64_t seed, engine::Vec2 size, int maxSide) {
  auto [w, h] = pixelSize(size, maxSide);
  // The key holds the rounded pixel size, so a resized ad gets a new picture and the old one goes
  // at the next endFrame.
  Entry& entry = pictures_[{kind, seed, w, h}];
  entry.used = true;
  if (!entry.texture) {
    entry.texture = std::make_unique<engine::Texture>(w, h, "ads/creative/" + std::to_string(seed));
    if (kind == Kind::AdChoices)
      sdk::paintAdChoicesMark(*entry.texture);
    else
      sdk::paintCreativeArt(*entry.texture, kind == Kind::Icon ? seedOf(seed) * 7919u + 13u : seedOf(seed));
    entry.source = imageOf(*entry.texture);
  }
  return entry.source;
}

void CreativePictures::endFrame() {
  // Reads and clears each flag in one step, so a second call with no picture requested in between
  // empties the cache.
  for (auto it = pictures_.begin(); it != pictures_.end();)
    if (!std::exchange(it->second.used, false))
      it = pictures_.erase(it);
    else
      ++it;
}

}  // namespace backend
