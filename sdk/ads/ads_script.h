// The outcomes a test scripts for the ads stand-in: what a load answers (per unit id, in order), what
// happens after a show, and the parts of a native ad. Each has a word form for text commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/ads/ad_types.h"

namespace sdk {

enum class LoadResultKind { Fill, NoFill, NetworkError, InternalError, InvalidRequest, Never };

struct LoadOutcome {
  LoadResultKind kind = LoadResultKind::Fill;
  double latency = 0;  // seconds on the stand-in's clock before the answer is due

  static LoadOutcome fill(double latency = 0) { return {LoadResultKind::Fill, latency}; }
  static LoadOutcome noFill(double latency = 0) { return {LoadResultKind::NoFill, latency}; }
  static LoadOutcome networkError(double latency = 0) { return {LoadResultKind::NetworkError, latency}; }
  static LoadOutcome internalError(double latency = 0) { return {LoadResultKind::InternalError, latency}; }
  static LoadOutcome invalidRequest(double latency = 0) { return {LoadResultKind::InvalidRequest, latency}; }
  // No answer at all.
  static LoadOutcome never() { return {LoadResultKind::Never, 0}; }
};

// "fill", "nofill", "neterror", "internal", "invalid", "never".
std::optional<LoadResultKind> loadResultKindFromWord(std::string_view word);
std::string_view loadResultKindWord(LoadResultKind kind);
// The error a failed load reports (code and message); Fill and Never have none.
LoadAdError loadErrorFor(LoadResultKind kind, std::string_view unitId);

enum class ShowStepKind { Opened, Impression, Clicked, Paid, Reward, Closed, Failed };

// One event after a show, raised `delay` seconds after the previous step (or the show call).
struct ShowStep {
  ShowStepKind kind = ShowStepKind::Opened;
  double delay = 0;
  AdValue value;  // Paid
  Reward reward;  // Reward (rewarded ads; ignored by the others)
  AdError error;  // Failed

  static ShowStep opened(double delay = 0) { return {ShowStepKind::Opened, delay, {}, {}, {}}; }
  static ShowStep impression(double delay = 0) { return {ShowStepKind::Impression, delay, {}, {}, {}}; }
  static ShowStep clicked(double delay = 0) { return {ShowStepKind::Clicked, delay, {}, {}, {}}; }
  static ShowStep paid(AdValue value, double delay = 0) { return {ShowStepKind::Paid, delay, value, {}, {}}; }
  static ShowStep rewardEarned(Reward reward = {}, double delay = 0) {
    return {ShowStepKind::Reward, delay, {}, reward, {}};
  }
  static ShowStep closed(double delay = 0) { return {ShowStepKind::Closed, delay, {}, {}, {}}; }
  static ShowStep failed(AdError error, double delay = 0) {
    return {ShowStepKind::Failed, delay, {}, {}, error};
  }
};

// The events of one show in order. A script that ends without Closed or Failed holds the ad open
// until closeCurrent() (or the "close" command).
using ShowScript = std::vector<ShowStep>;

// Reads show words: opened, impression, clicked, paid[:micros[:currency]], reward[:type[:amount]],
// closed, failed[:code[:message]], wait:<seconds> (delays the next step), hold (no event; a script
// with hold alone keeps the ad open). Returns an error text for a word it cannot read.
std::optional<std::string> appendShowWord(ShowScript& script, double& pendingDelay, std::string_view word);
std::string showStepWord(const ShowStep& step);

// The parts a loaded native ad carries. Sizes are (width, height) in pixels; a missing texture is
// nullopt, and an image entry may be nullopt too.
struct NativeCreative {
  std::string headline = "Stand-in native ad";
  std::string body = "A simulated native ad served by the ads stand-in.";
  std::string advertiser = "Stand-in advertiser";
  std::string callToAction = "Install";
  std::string store = "Store";
  std::string price = "";
  double starRating = 4.5;
  std::optional<std::pair<int, int>> icon = std::make_pair(128, 128);
  std::optional<std::pair<int, int>> adChoices = std::make_pair(40, 40);
  std::vector<std::optional<std::pair<int, int>>> images = {std::make_pair(1200, 627)};
  bool registerSucceeds = true;  // what registerClickableObjects answers
};

// Sets one part from "key=value": headline, body, advertiser, cta, store, price, rating (a number or
// nan), icon / adchoices (WxH up to 8192 a side, or none), images (comma-separated WxH or none
// entries, or empty),
// register (true/false). Returns an error text when it cannot.
std::optional<std::string> setNativeField(NativeCreative& creative, std::string_view key,
                                          std::string_view value);

}  // namespace sdk
