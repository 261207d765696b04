// Plain values that travel through the mobile ads SDK: errors, paid values, rewards, requests,
// positions, the app state and the start-up status.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace sdk {

// Error codes of load errors (and of show errors, which use the show codes below).
enum AdErrorCode : int {
  kErrorInternal = 0,
  kErrorInvalidRequest = 1,
  kErrorNetwork = 2,
  kErrorNoFill = 3,
};
// Codes of failed shows.
enum ShowErrorCode : int {
  kShowErrorInternal = 0,
  kShowErrorAlreadyShown = 1,
  kShowErrorExpired = 3,
  kShowErrorAnotherAdShowing = 4,
  kShowErrorAppNotInForeground = 5,
};

struct AdError {
  int code = kErrorInternal;
  std::string message;
  std::string domain = "sdk.ads";

  std::string text() const { return "code " + std::to_string(code) + ": " + message; }
};
// A failed load carries the same fields as any other ad error.
using LoadAdError = AdError;

enum class AdValuePrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

// A paid event: the value earned by one impression, in micro-units of the currency.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode = "USD";
  AdValuePrecision precision = AdValuePrecision::Precise;
};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

// The targeting of a load; the game always sends an empty one.
struct AdRequest {};

// Each enumeration's names are in its engine::EnumNames table below (engine::enumName gives them).
enum class AppState { Foreground, Background };

// The SDK's fixed positions for banner views.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// One name per format, the same in the stand-in's configuration ("formats"), its text commands and the
// descriptions of what it has pending.
enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, Native };

enum class AdapterState { NotReady, Ready };
struct AdapterStatus {
  AdapterState state = AdapterState::Ready;
  std::string description;
  int latencyMillis = 0;
};
// What the start-up completion receives: the state of each mediation adapter.
struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapters;
};

}  // namespace sdk

template <>
struct engine::EnumNames<sdk::AppState> {
  static constexpr std::pair<sdk::AppState, std::string_view> entries[] = {
      {sdk::AppState::Foreground, "Foreground"}, {sdk::AppState::Background, "Background"}};
};

template <>
struct engine::EnumNames<sdk::AdPosition> {
  using P = sdk::AdPosition;
  static constexpr std::pair<P, std::string_view> entries[] = {
      {P::Top, "Top"},           {P::Bottom, "Bottom"},         {P::TopLeft, "TopLeft"},
      {P::TopRight, "TopRight"}, {P::BottomLeft, "BottomLeft"}, {P::BottomRight, "BottomRight"},
      {P::Center, "Center"}};
};

template <>
struct engine::EnumNames<sdk::AdFormat> {
  using F = sdk::AdFormat;
  static constexpr std::pair<F, std::string_view> entries[] = {{F::Interstitial, "interstitial"},
                                                               {F::Rewarded, "rewarded"},
                                                               {F::AppOpen, "appOpen"},
                                                               {F::Banner, "banner"},
                                                               {F::Native, "native"}};
};
