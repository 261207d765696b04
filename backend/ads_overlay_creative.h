// What the ads stand-in's own ads advertise: a small catalogue of plainly fictional products (name,
// headline, call to action, maker, rating, button colour), and their generated pictures, painted once
// per ad and kept while that ad is on screen.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "backend/draw_list.h"
#include "engine/core/math.h"
#include "engine/core/texture.h"

namespace backend {

struct AdCreative {
  const char* product;
  const char* headline;
  const char* callToAction;
  const char* advertiser;
  float rating;  // out of 5
  engine::Color button;
};

// The creative an ad shows, chosen by its seed (the same seed, the same creative).
const AdCreative& creativeFor(uint64_t seed);

// Generated pictures by key. A picture not asked for during a frame is dropped at that frame's end.
class CreativePictures {
 public:
  enum class Kind { Art, Icon, AdChoices };

  // The picture of `kind` for `seed`, at most `maxSide` pixels on its longer side with the aspect of
  // `size` (the painter scales it to its place).
  const ImageSource& picture(Kind kind, uint64_t seed, engine::Vec2 size, int maxSide);
  void endFrame();
  size_t size() const { return pictures_.size(); }

 private:
  struct Entry {
    std::unique_ptr<engine::Texture> texture;
    ImageSource source;
    bool used = false;
  };
  // By kind, seed, width and height.
  std::map<std::tuple<Kind, uint64_t, int, int>, Entry> pictures_;
};

}  // namespace backend
