// Reading and layering the ads stand-in's settings.
#include "sdk/ads/ads_config.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace sdk {
namespace {

// Turns the "ads" JSON block into an AdsConfig and later answers how a given unit behaves. Reading
// is strict: a field with a wrong type or range ends here in an exception whose text carries the
// dotted path built up through the `where` arguments, while an absent field stays unset or keeps
// its initial value. Per-unit settings are kept as separate layers of optional fields and are
// merged only when behaviourFor is asked. Native ad parts are layered while reading instead, each
// catalogue entry starting from the general native ad.
[[noreturn]] void bad(const std::string& where, const std::string& what) {
  throw std::runtime_error("SDK configuration: " + where + ": " + what);
}

// Gives nullopt both for an absent key and for an explicit null, so callers that need null to mean
// something else must test for it before calling.
std::optional<double> number(const nlohmann::json& json, const char* key, const std::string& where,
                             double low, double high) {
  // The contains test has to come first, because operator[] on a const json object requires the
  // key to exist.
  if (!json.contains(key) || json[key].is_null()) return std::nullopt;
  if (!json[key].is_number()) bad(where + "." + key, "must be a number");
  double value = json[key].get<double>();
  // Phrased as "not inside the range" so that NaN, for which both comparisons are false, is
  // refused too.
  if (!(value >= low && value <= high)) bad(where + "." + key, "out of range");
  return value;
}

// Three outcomes: an absent key keeps the fallback, an explicit null means there is no texture,
// and [128, 64] gives the pair (128, 64). Null must therefore not be treated as absent here, as
// number() does.
std::optional<std::pair<int, int>> sizeField(const nlohmann::json& json, const char* key,
                                             const std::string& where,
                                             const std::optional<std::pair<int, int>>& fallback) {
  if (!json.contains(key)) return fallback;
  const auto& value = json[key];
  if (value.is_null()) return std::nullopt;
  if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
      !value[1].is_number_integer())
    bad(where + "." + key, "must be [width, height] or null");
  int w = value[0].get<int>(), h = value[1].get<int>();
  if (w < 0 || h < 0 || w > 8192 || h > 8192) bad(where + "." + key, "size out of range");
  return std::make_pair(w, h);
}

// A null is an error here, not a missing value, because it is not a string.
std::string text(const nlohmann::json& json, const char* key, const std::string& where,
                 const std::string& fallback) {
  if (!json.contains(key)) return fallback;
  if (!json[key].is_string()) bad(where + "." + key, "must be text");
  return json[key].get<std::string>();
}

// The parts of one native ad; fields left out keep those of `base`.
NativeCreative creativeFromJson(const nlohmann::json& n, const std::string& w, const NativeCreative& base) {
  if (!n.is_object()) bad(w, "must be an object");
  // Starting from a full copy lets each read below pass the current value as its own fallback.
  NativeCreative creative = base;
  creative.headline = text(n, "headline", w, creative.headline);
  creative.body = text(n, "body", w, creative.body);
  creative.advertiser = text(n, "advertiser", w, creative.advertiser);
  creative.callToAction = text(n, "callToAction", w, creative.callToAction);
  creative.store = text(n, "store", w, creative.store);
  creative.price = text(n, "price", w, creative.price);
  if (n.contains("starRating")) {
    // Null stands for a NaN rating. It is handled before number(), which would return nullopt for
    // null and make the value() call below throw an exception without the field's path.
    if (n["starRating"].is_null())
      creative.starRating = std::numeric_limits<double>::quiet_NaN();
    else
      creative.starRating = number(n, "starRating", w, -1e6, 1e6).value();
  }
  creative.icon = sizeField(n, "icon", w, creative.icon);
  creative.adChoices = sizeField(n, "adChoices", w, creative.adChoices);
  if (n.contains("images")) {
    if (!n["images"].is_array()) bad(w + ".images", "must be a list of [width, height] or null");
    // A given list replaces the base list as a whole rather than adding to it, so an empty list
    // yields an ad with no images.
    creative.images.clear();
    for (size_t i = 0; i < n["images"].size(); ++i) {
      // sizeField looks its value up by key, so each list element is wrapped in a one-key object.
      // A bad second entry of the general native ad is then reported as
      // ads.native.images[1].image.
      nlohmann::json holder = {{"image", n["images"][i]}};
      creative.images.push_back(
          sizeField(holder, "image", w + ".images[" + std::to_string(i) + "]", std::nullopt));
    }
  }
  if (n.contains("registerSucceeds")) {
    if (!n["registerSucceeds"].is_boolean()) bad(w + ".registerSucceeds", "must be true or false");
    creative.registerSucceeds = n["registerSucceeds"].get<bool>();
  }
  return creative;
}

// "interstitial, rewarded, appOpen, banner or native".
std::string formatNames() {
  // Built from the enumeration's name table, so the error text follows the table when a format is
  // added.
  std::string names;
  const auto& entries = engine::EnumNames<AdFormat>::entries;
  for (size_t i = 0; i < std::size(entries); ++i)
    names += std::string(i == 0                        ? ""
                         : i + 1 == std::size(entries) ? " or "
                                                       : ", ") +
             std::string(entries[i].second);
  return names;
}

}  // namespace

// Neither operand changes; the result is a new layer, which may still have unset fields.
UnitBehaviour UnitBehaviour::overlaid(const UnitBehaviour& over) const {
  UnitBehaviour out = *this;
  // Tests whether the field is present, not its value, so an explicit 0 also wins: a unit with
  // refreshSeconds 0 switches off a refresh of 30 set by its format.
  auto take = [](auto& mine, const auto& theirs) {
    if (theirs) mine = theirs;
  };
  // Every field needs a line in this list. One left out would keep the lower layer's value
  // whatever the upper layer says.
  take(out.fillRate, over.fillRate);
  take(out.latencyMin, over.latencyMin);
  take(out.latencyMax, over.latencyMax);
  take(out.failure, over.failure);
  take(out.neverRate, over.neverRate);
  take(out.expirySeconds, over.expirySeconds);
  take(out.showFailRate, over.showFailRate);
  take(out.openedAfter, over.openedAfter);
  take(out.rewardAfter, over.rewardAfter);
  take(out.closeAfter, over.closeAfter);
  take(out.paidMicros, over.paidMicros);
  take(out.currency, over.currency);
  take(out.refreshSeconds, over.refreshSeconds);
  return out;
}

// Leaves each field that the JSON omits unset, which is what lets a lower layer show through in
// overlaid().
UnitBehaviour UnitBehaviour::fromJson(const nlohmann::json& json, const std::string& where) {
  if (!json.is_object()) bad(where, "must be an object");
  constexpr double kLong = 1e7;
  UnitBehaviour b;
  b.fillRate = number(json, "fillRate", where, 0, 1);
  if (json.contains("latency")) {
    const auto& latency = json["latency"];
    if (latency.is_number()) {
      double value = latency.get<double>();
      if (!(value >= 0 && value <= kLong)) bad(where + ".latency", "out of range");
      // A single number fixes both ends: 2 means [2, 2]. Both ends are set together in either
      // form, so a layer read from JSON never mixes its minimum with another layer's maximum.
      b.latencyMin = b.latencyMax = value;
    } else if (latency.is_array() && latency.size() == 2 && latency[0].is_number() &&
               latency[1].is_number()) {
      double low = latency[0].get<double>(), high = latency[1].get<double>();
      if (!(low >= 0 && high >= low && high <= kLong))
        bad(where + ".latency", "must be [low, high] with 0 <= low <= high");
      b.latencyMin = low;
      b.latencyMax = high;
    } else {
      bad(where + ".latency", "must be seconds or [low, high]");
    }
  }
  if (json.contains("failure")) {
    // A value that is not text becomes nullopt, so it fails with the same message as an unknown
    // word.
    auto kind = json["failure"].is_string() ? loadResultKindFromWord(json["failure"].get<std::string>())
                                            : std::nullopt;
    // Both words parse, but neither describes a failed load: filling is governed by fillRate and
    // silence by neverRate.
    if (!kind || *kind == LoadResultKind::Fill || *kind == LoadResultKind::Never)
      bad(where + ".failure", "must be nofill, neterror, internal or invalid");
    b.failure = kind;
  }
  b.neverRate = number(json, "neverRate", where, 0, 1);
  b.expirySeconds = number(json, "expirySeconds", where, 0, kLong);
  b.showFailRate = number(json, "showFailRate", where, 0, 1);
  b.openedAfter = number(json, "openedAfter", where, 0, kLong);
  b.rewardAfter = number(json, "rewardAfter", where, 0, kLong);
  // Null is a real setting here and overrides a lower layer, unlike in the number() fields around
  // it. It is also the only way to get the negative value from JSON, since number() starts its
  // range at 0.
  if (json.contains("closeAfter")) {
    // null: the ad stays open until someone closes it (the playable build's close button).
    b.closeAfter = json["closeAfter"].is_null() ? -1.0 : number(json, "closeAfter", where, 0, kLong).value();
  }
  if (json.contains("paidMicros")) {
    // A number written with a fraction or exponent, such as 2.5e6, is stored as floating point and
    // refused, even when its value is whole.
    if (!json["paidMicros"].is_number_integer() || json["paidMicros"].get<int64_t>() < 0)
      bad(where + ".paidMicros", "must be a whole number of micros, 0 or more");
    b.paidMicros = json["paidMicros"].get<int64_t>();
  }
  // The key test keeps an absent currency unset. Calling text() without it would put "USD" in this
  // layer and hide the currency of the layers below.
  if (json.contains("currency")) b.currency = text(json, "currency", where, "USD");
  b.refreshSeconds = number(json, "refreshSeconds", where, 0, kLong);
  return b;
}

ResolvedBehaviour AdsConfig::behaviourFor(AdFormat format, const std::string& unitId) const {
  UnitBehaviour layered = defaults;
  if (auto f = formats.find(format); f != formats.end()) layered = layered.overlaid(f->second);
  if (auto u = units.find(unitId); u != units.end()) layered = layered.overlaid(u->second);
  // The initial values of this struct are the last fallback, used for fields that no layer has
  // set.
  ResolvedBehaviour r;
  r.fillRate = layered.fillRate.value_or(r.fillRate);
  r.latencyMin = layered.latencyMin.value_or(r.latencyMin);
  // Needs latencyMin resolved first. A missing maximum equals the minimum, and a smaller one is
  // raised to it, so min 5 with max 3 gives [5, 5] and the range is never reversed.
  r.latencyMax = std::max(r.latencyMin, layered.latencyMax.value_or(r.latencyMin));
  r.failure = layered.failure.value_or(r.failure);
  r.neverRate = layered.neverRate.value_or(r.neverRate);
  r.expirySeconds = layered.expirySeconds.value_or(r.expirySeconds);
  r.showFailRate = layered.showFailRate.value_or(r.showFailRate);
  r.openedAfter = layered.openedAfter.value_or(r.openedAfter);
  r.rewardAfter = layered.rewardAfter.value_or(r.rewardAfter);
  r.closeAfter = layered.closeAfter.value_or(r.closeAfter);
  r.paidMicros = layered.paidMicros.value_or(r.paidMicros);
  r.currency = layered.currency.value_or(r.currency);
  r.refreshSeconds = layered.refreshSeconds.value_or(r.refreshSeconds);
  return r;
}

AdsConfig AdsConfig::fromJson(const nlohmann::json& json) {
  const std::string where = "ads";
  if (!json.is_object()) bad(where, "must be an object");
  AdsConfig c;
  if (json.contains("seed")) {
    // Parsed JSON stores whole numbers from 0 up as unsigned, so this refuses negatives and
    // fractions. A json value built in C++ from a signed int is refused as well, even when
    // positive.
    if (!json["seed"].is_number_unsigned()) bad(where + ".seed", "must be a whole number, 0 or more");
    c.seed = json["seed"].get<uint64_t>();
  }
  // From here on, value_or with the member itself keeps the initial value from the struct when the
  // key is absent or null.
  c.initLatency = number(json, "initLatency", where, 0, 1e7).value_or(c.initLatency);
  if (json.contains("initCompletes")) {
    if (!json["initCompletes"].is_boolean()) bad(where + ".initCompletes", "must be true or false");
    c.initCompletes = json["initCompletes"].get<bool>();
  }
  c.deviceScale = float(number(json, "deviceScale", where, 0, 10).value_or(c.deviceScale));
  // The cast drops any fraction, so 384.9 becomes 384.
  c.safeWidthDp = int(number(json, "safeWidthDp", where, 0, 10000).value_or(c.safeWidthDp));
  // The lower bound is above 0, unlike that of deviceScale, because view sizes in pixels are
  // multiplied by this density.
  c.screenDensity = float(number(json, "screenDensity", where, 0.1, 10).value_or(c.screenDensity));
  c.screenWidthDp = int(number(json, "screenWidthDp", where, 1, 10000).value_or(c.screenWidthDp));
  c.screenHeightDp = int(number(json, "screenHeightDp", where, 1, 10000).value_or(c.screenHeightDp));
  if (json.contains("acceptWellFormedIds")) {
    if (!json["acceptWellFormedIds"].is_boolean())
      bad(where + ".acceptWellFormedIds", "must be true or false");
    c.acceptWellFormedIds = json["acceptWellFormedIds"].get<bool>();
  }
  if (json.contains("defaults")) c.defaults = UnitBehaviour::fromJson(json["defaults"], where + ".defaults");
  if (json.contains("formats")) {
    if (!json["formats"].is_object()) bad(where + ".formats", "must be an object");
    for (auto& [name, value] : json["formats"].items()) {
      auto format = engine::enumFromName<AdFormat>(name);
      if (!format) bad(where + ".formats." + name, "is not " + formatNames());
      // The layers are stored as read; no defaults are merged in here, because behaviourFor does
      // that on each call.
      c.formats[*format] = UnitBehaviour::fromJson(value, where + ".formats." + name);
    }
  }
  if (json.contains("units")) {
    if (!json["units"].is_object()) bad(where + ".units", "must be an object");
    for (auto& [id, value] : json["units"].items())
      c.units[id] = UnitBehaviour::fromJson(value, where + ".units." + id);
  }
  // Must be read before the catalogue below, whose entries take their missing parts from it.
  if (json.contains("native")) c.native = creativeFromJson(json["native"], where + ".native", c.native);
  if (json.contains("nativeCreatives")) {
    const auto& list = json["nativeCreatives"];
    if (!list.is_array()) bad(where + ".nativeCreatives", "must be a list of native ads");
    // An entry that gives only a headline keeps the body, icon, images and other parts of
    // c.native. Entries do not inherit from one another.
    for (size_t i = 0; i < list.size(); ++i)
      c.nativeCreatives.push_back(
          creativeFromJson(list[i], where + ".nativeCreatives[" + std::to_string(i) + "]", c.native));
  }
  return c;
}

}  // namespace sdk
