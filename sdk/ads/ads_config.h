// The ads stand-in's settings: device facts, which unit ids it knows, and how each unit behaves in
// live mode (fill rate, latency, failures, expiry, show timings, paid values, banner refresh), read
// from the "ads" block of the live configuration file (assets/sdk/live.json; docs/sdk.md).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/ads/ad_types.h"
#include "sdk/ads/ads_script.h"

namespace sdk {

// How units behave; every field may be left out so that defaults, formats and units can be layered.
struct UnitBehaviour {
  std::optional<double> fillRate;    // chance that a load fills, 0..1
  std::optional<double> latencyMin;  // seconds until a load answers (uniform in [min, max])
  std::optional<double> latencyMax;
  std::optional<LoadResultKind> failure;  // what an unfilled load reports
  std::optional<double> neverRate;        // chance that a load never answers
  std::optional<double> expirySeconds;    // a loaded ad stops being showable after this; 0 = never
  std::optional<double> showFailRate;     // chance that a show fails
  std::optional<double> openedAfter;      // seconds from show to opened (impression and paid come with it)
  std::optional<double> rewardAfter;      // seconds from opened to the reward (rewarded ads)
  std::optional<double>
      closeAfter;  // seconds from opened to closed; negative: held open until closed by hand
  std::optional<int64_t> paidMicros;  // value of each impression; 0 = no paid event
  std::optional<std::string> currency;
  std::optional<double> refreshSeconds;  // banner views load again this long after each load; 0 = never

  // Fields set in `over` replace those of this one.
  UnitBehaviour overlaid(const UnitBehaviour& over) const;
  static UnitBehaviour fromJson(const nlohmann::json& json, const std::string& where);
};

// A behaviour with every field decided.
struct ResolvedBehaviour {
  double fillRate = 1;
  double latencyMin = 0;
  double latencyMax = 0;
  LoadResultKind failure = LoadResultKind::NoFill;
  double neverRate = 0;
  double expirySeconds = 0;
  double showFailRate = 0;
  double openedAfter = 0;
  double rewardAfter = 0;
  double closeAfter = 0;
  int64_t paidMicros = 2'500'000;
  std::string currency = "USD";
  double refreshSeconds = 0;
};

struct AdsConfig {
  uint64_t seed = 1;
  double initLatency = 0;
  bool initCompletes = true;
  // What the SDK reports (either may be 0, as some devices do) ...
  float deviceScale = 2.8125f;
  int safeWidthDp = 384;
  // ... and the screen it really draws on: pixel sizes of views are dp times this density.
  float screenDensity = 2.8125f;
  int screenWidthDp = 384;
  int screenHeightDp = 853;
  // Known unit ids: the network's test ids, those under "units", those a test scripts, and, when
  // this is set, any id of the form "ca-app-pub-<digits>/<digits>".
  bool acceptWellFormedIds = true;
  UnitBehaviour defaults;
  std::map<AdFormat, UnitBehaviour> formats;
  std::map<std::string, UnitBehaviour> units;
  // The parts of unscripted native ads: the catalogue in turn when it has entries, else `native`.
  NativeCreative native;
  std::vector<NativeCreative> nativeCreatives;

  ResolvedBehaviour behaviourFor(AdFormat format, const std::string& unitId) const;
  // Reads the "ads" block; throws std::runtime_error naming the field that is wrong.
  static AdsConfig fromJson(const nlohmann::json& json);
};

}  // namespace sdk
