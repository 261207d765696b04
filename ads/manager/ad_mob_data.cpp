// Settings-asset form of the ad network's block.
#include "ads/manager/ad_mob_data.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "game/data/json_fields.h"

namespace gunsim {
namespace {

// The SDK's fixed banner positions as the asset names them.
constexpr std::array<std::pair<sdk::AdPosition, std::string_view>, 7> kBannerPositions{{
    {sdk::AdPosition::Top, "Top"},
    {sdk::AdPosition::Bottom, "Bottom"},
    {sdk::AdPosition::TopLeft, "TopLeft"},
    {sdk::AdPosition::TopRight, "TopRight"},
    {sdk::AdPosition::BottomLeft, "BottomLeft"},
    {sdk::AdPosition::BottomRight, "BottomRight"},
    {sdk::AdPosition::Center, "Center"},
}};

// Scans the table for the value and returns its name; a value the table lacks is written as
// "Bottom", which is also the default of small_banner_pos.
nlohmann::json BannerPositionToJson(sdk::AdPosition position) {
  for (const auto& [value, name] : kBannerPositions)
    if (value == position) return std::string(name);
  return std::string("Bottom");
}

// Inverse of BannerPositionToJson. A missing key leaves the target alone, while a present but
// unusable value throws. Matching is exact: "TopLeft" is found as the third entry, "topleft" is
// rejected.
void ReadBannerPosition(const nlohmann::json& json, const char* key, sdk::AdPosition& target) {
  auto it = json.find(key);
  if (it == json.end()) return;
  // get_ref would throw its own type error on a non-string, so such a value skips the search and
  // reaches the throw below, which names the field.
  if (it->is_string())
    for (const auto& [value, name] : kBannerPositions)
      if (name == it->get_ref<const std::string&>()) {
        target = value;
        return;
      }
  throw std::invalid_argument(std::string("field ") + key + ": unknown banner position " + it->dump());
}

nlohmann::json OffsetToJson(const Vector2Int& offset) { return nlohmann::json::array({offset.x, offset.y}); }

void ReadOffset(const nlohmann::json& json, const char* key, Vector2Int& target) {
  auto it = json.find(key);
  if (it == json.end()) return;
  // The length is checked before the elements are indexed, because operator[] on a const json
  // array does no bounds check of its own.
  if (!it->is_array() || it->size() != 2)
    throw std::invalid_argument(std::string("field ") + key + ": an integer pair [x, y] is expected, not " +
                                it->dump());
  try {
    // Both elements are converted before the target is assigned. With [10, "a"] the second
    // conversion throws and the target keeps its old x as well as its old y.
    target = {IntegerFromJson<int>((*it)[0]), IntegerFromJson<int>((*it)[1])};
  } catch (const std::exception& error) {
    // The conversion error knows nothing of the key, so it is thrown again with the field's name
    // in front.
    throw std::invalid_argument(std::string("field ") + key + ": " + error.what());
  }
}

}  // namespace

// The keys here must stay the same as those in from_json, or a value written by one is not found
// by the other.
void to_json(nlohmann::json& json, const AdMobData& data) {
  json = nlohmann::json{
      {"useInterSplash", data.useInterSplash},
      {"inter_splash_keyID", data.inter_splash_keyID},
      {"useMrectOpen", data.useMrectOpen},
      {"adaptiveMrecOpen", data.adaptiveMrecOpen},
      {"mrec_open_pos", data.mrec_open_pos},
      {"mrec_open_offset", OffsetToJson(data.mrec_open_offset)},
      {"mrec_open_keyID", data.mrec_open_keyID},
      {"useOpenAdSplash", data.useOpenAdSplash},
      {"openad_splash_keyID", data.openad_splash_keyID},
      {"preloadAdOpen", data.preloadAdOpen},
      {"openad_keyID", data.openad_keyID},
      {"preloadInter", data.preloadInter},
      {"inter_keyID", data.inter_keyID},
      {"preloadReward", data.preloadReward},
      {"reward_keyID", data.reward_keyID},
      {"adaptiveBanner", data.adaptiveBanner},
      {"small_banner_pos", BannerPositionToJson(data.small_banner_pos)},
      {"small_banner_keyID", data.small_banner_keyID},
      {"useMrectDefault", data.useMrectDefault},
      {"preloadMrectDefault", data.preloadMrectDefault},
      {"adaptiveMrectDefault", data.adaptiveMrectDefault},
      {"admob_baner_pos", data.admob_baner_pos},
      {"mrec_default_offset", OffsetToJson(data.mrec_default_offset)},
      {"mrec_default_keyID", data.mrec_default_keyID},
      {"mrect_extras", data.mrect_extras},
      {"native_keyID", data.native_keyID},
  };
}

void from_json(const nlohmann::json& json, AdMobData& data) {
  // find() on a json value that is not an object just returns end(), so without this test an array
  // or null would pass ReadOffset and ReadBannerPosition as if their keys were missing.
  if (!json.is_object()) throw std::invalid_argument("a record is expected, not " + json.dump());
  // Starts from the member initialisers, so an absent small_banner_pos becomes Bottom and an
  // absent offset the default one, whatever the caller's object held before.
  AdMobData read;
  ReadField(json, "useInterSplash", read.useInterSplash);
  ReadField(json, "inter_splash_keyID", read.inter_splash_keyID);
  ReadField(json, "useMrectOpen", read.useMrectOpen);
  ReadField(json, "adaptiveMrecOpen", read.adaptiveMrecOpen);
  ReadField(json, "mrec_open_pos", read.mrec_open_pos);
  ReadOffset(json, "mrec_open_offset", read.mrec_open_offset);
  ReadField(json, "mrec_open_keyID", read.mrec_open_keyID);
  ReadField(json, "useOpenAdSplash", read.useOpenAdSplash);
  ReadField(json, "openad_splash_keyID", read.openad_splash_keyID);
  ReadField(json, "preloadAdOpen", read.preloadAdOpen);
  ReadField(json, "openad_keyID", read.openad_keyID);
  ReadField(json, "preloadInter", read.preloadInter);
  ReadField(json, "inter_keyID", read.inter_keyID);
  ReadField(json, "preloadReward", read.preloadReward);
  ReadField(json, "reward_keyID", read.reward_keyID);
  ReadField(json, "adaptiveBanner", read.adaptiveBanner);
  ReadBannerPosition(json, "small_banner_pos", read.small_banner_pos);
  ReadField(json, "small_banner_keyID", read.small_banner_keyID);
  ReadField(json, "useMrectDefault", read.useMrectDefault);
  ReadField(json, "preloadMrectDefault", read.preloadMrectDefault);
  ReadField(json, "adaptiveMrectDefault", read.adaptiveMrectDefault);
  ReadField(json, "admob_baner_pos", read.admob_baner_pos);
  ReadOffset(json, "mrec_default_offset", read.mrec_default_offset);
  ReadField(json, "mrec_default_keyID", read.mrec_default_keyID);
  ReadField(json, "mrect_extras", read.mrect_extras);
  ReadField(json, "native_keyID", read.native_keyID);
  // Reached only when every field was read; an exception earlier leaves the caller's data
  // untouched.
  data = std::move(read);
}

}  // namespace gunsim
