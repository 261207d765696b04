// Word forms and defaults of the ads stand-in's scripts.
#include "sdk/ads/ads_script.h"

#include <cmath>
#include <limits>

#include "sdk/common/command.h"

namespace sdk {
namespace {

// Translates between the words of text commands and the values that script loads, shows and native
// ads. The readers take one word or one key and value at a time and write into an object owned by
// the caller. Show words and native fields report trouble as a returned error text, with nullopt
// meaning success, so a caller must check the result of each call. Splitting text and reading
// sizes are shared helpers for them.
std::vector<std::string> splitOn(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    auto at = text.find(separator, start);
    parts.emplace_back(
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    // Tested after the part is stored, so the result has at least one element: "" gives one empty
    // part and "a:" gives "a" and "". appendShowWord relies on this when it takes parts[0].
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// Returns nullopt both for "none" and for unreadable text; only `ok` tells them apart, so callers
// must look at it before using the result.
std::optional<std::pair<int, int>> parseSize(std::string_view text, bool& ok) {
  ok = true;
  if (text == "none" || text == "null") return std::nullopt;
  auto x = text.find('x');
  if (x != std::string_view::npos) {
    auto w = parseInteger(text.substr(0, x));
    auto h = parseInteger(text.substr(x + 1));
    // The range is checked on the parsed values before they are narrowed to int. "128x64" gives
    // (128, 64), while "9000x10" falls through to the failure below.
    if (w && h && *w >= 0 && *h >= 0 && *w <= 8192 && *h <= 8192) return std::make_pair(int(*w), int(*h));
  }
  ok = false;
  return std::nullopt;
}

}  // namespace

std::optional<LoadResultKind> loadResultKindFromWord(std::string_view word) {
  if (word == "fill") return LoadResultKind::Fill;
  if (word == "nofill") return LoadResultKind::NoFill;
  // Two words are accepted for this kind, but loadResultKindWord writes only "neterror".
  if (word == "neterror" || word == "network") return LoadResultKind::NetworkError;
  if (word == "internal") return LoadResultKind::InternalError;
  if (word == "invalid") return LoadResultKind::InvalidRequest;
  if (word == "never") return LoadResultKind::Never;
  return std::nullopt;
}

std::string_view loadResultKindWord(LoadResultKind kind) {
  switch (kind) {
    case LoadResultKind::Fill:
      return "fill";
    case LoadResultKind::NoFill:
      return "nofill";
    case LoadResultKind::NetworkError:
      return "neterror";
    case LoadResultKind::InternalError:
      return "internal";
    case LoadResultKind::InvalidRequest:
      return "invalid";
    case LoadResultKind::Never:
      return "never";
  }
  return "?";
}

// The unit id is used only in the text for an invalid request; the other messages are fixed.
LoadAdError loadErrorFor(LoadResultKind kind, std::string_view unitId) {
  switch (kind) {
    case LoadResultKind::NoFill:
      return {kErrorNoFill, "No fill.", "sdk.ads"};
    case LoadResultKind::NetworkError:
      return {kErrorNetwork, "Network error.", "sdk.ads"};
    case LoadResultKind::InternalError:
      return {kErrorInternal, "Internal error.", "sdk.ads"};
    case LoadResultKind::InvalidRequest:
      return {kErrorInvalidRequest,
              "Invalid request: the ad unit id \"" + std::string(unitId) + "\" is not recognised.",
              "sdk.ads"};
    // Neither kind has an error of its own. They are listed so that the switch covers each
    // enumerator, and they end in the general internal error below.
    case LoadResultKind::Fill:
    case LoadResultKind::Never:
      break;
  }
  return {kErrorInternal, "Internal error.", "sdk.ads"};
}

// `pendingDelay` belongs to the caller and must be passed on from word to word, starting at 0 for
// a new script. The words wait:1, wait:0.5, opened, closed add an opened step with delay 1.5 and a
// closed step with delay 0.
std::optional<std::string> appendShowWord(ShowScript& script, double& pendingDelay, std::string_view word) {
  auto parts = splitOn(word, ':');
  const std::string& head = parts[0];
  // Moves the collected wait into the step and resets it, so a wait delays one step only. It
  // returns the empty optional that means success, which lets each branch below return its result
  // directly.
  auto take = [&](ShowStep step) {
    step.delay = pendingDelay;
    pendingDelay = 0;
    script.push_back(std::move(step));
    return std::optional<std::string>{};
  };
  if (head == "wait") {
    auto seconds = parts.size() == 2 ? parseNumber(parts[1]) : std::nullopt;
    if (!seconds || *seconds < 0) return "wait needs a number of seconds: " + std::string(word);
    // Adds rather than assigns, so consecutive waits sum up.
    pendingDelay += *seconds;
    return std::nullopt;
  }
  // Adds no step and leaves a pending wait in place for the next one.
  if (head == "hold") return std::nullopt;
  if (head == "opened") return take(ShowStep::opened());
  if (head == "impression") return take(ShowStep::impression());
  if (head == "clicked") return take(ShowStep::clicked());
  if (head == "closed") return take(ShowStep::closed());
  if (head == "paid") {
    // A bare "paid" is worth 2.50 USD, as one unit of currency is 1,000,000 micros. The fields are
    // positional, so a currency can only follow an amount.
    AdValue value{2'500'000, "USD", AdValuePrecision::Precise};
    if (parts.size() > 1) {
      auto micros = parseInteger(parts[1]);
      if (!micros) return "paid needs micros as an integer: " + std::string(word);
      value.valueMicros = *micros;
    }
    if (parts.size() > 2) value.currencyCode = parts[2];
    return take(ShowStep::paid(value));
  }
  if (head == "reward") {
    // Parts left out keep the defaults of Reward: "reward:gems" is 1 gems and "reward:gems:5" is
    // 5.
    Reward reward;
    if (parts.size() > 1) reward.type = parts[1];
    if (parts.size() > 2) {
      auto amount = parseNumber(parts[2]);
      if (!amount) return "reward amount must be a number: " + std::string(word);
      reward.amount = *amount;
    }
    return take(ShowStep::rewardEarned(reward));
  }
  if (head == "failed") {
    AdError error{kShowErrorInternal, "Internal error.", "sdk.ads"};
    if (parts.size() > 1) {
      auto code = parseInteger(parts[1]);
      if (!code) return "failed needs an integer code: " + std::string(word);
      error.code = int(*code);
    }
    if (parts.size() > 2) {
      // The message is the last field and may itself contain colons, so the pieces are joined
      // again: "failed:3:a:b" gives code 3 and message "a:b".
      std::string message = parts[2];
      for (size_t i = 3; i < parts.size(); ++i) message += ":" + parts[i];
      error.message = message;
    }
    return take(ShowStep::failed(error));
  }
  return "unknown show step: " + std::string(word);
}

// Gives a shorter form than appendShowWord accepts: a reward's amount, a failure's message and a
// paid value's precision are left out, so reading the text back yields their defaults.
std::string showStepWord(const ShowStep& step) {
  // The delay becomes a separate word in front, with six decimals: a closed step with delay 1.5
  // reads "wait:1.500000 closed".
  std::string prefix = step.delay > 0 ? "wait:" + std::to_string(step.delay) + " " : "";
  switch (step.kind) {
    case ShowStepKind::Opened:
      return prefix + "opened";
    case ShowStepKind::Impression:
      return prefix + "impression";
    case ShowStepKind::Clicked:
      return prefix + "clicked";
    case ShowStepKind::Paid:
      return prefix + "paid:" + std::to_string(step.value.valueMicros) + ":" + step.value.currencyCode;
    case ShowStepKind::Reward:
      return prefix + "reward:" + step.reward.type;
    case ShowStepKind::Closed:
      return prefix + "closed";
    case ShowStepKind::Failed:
      return prefix + "failed:" + std::to_string(step.error.code);
  }
  return prefix + "?";
}

// Sets one part and leaves the others alone, so calls can be chained on the same creative. Keys
// are matched exactly, including case.
std::optional<std::string> setNativeField(NativeCreative& creative, std::string_view key,
                                          std::string_view value) {
  std::string text(value);
  if (key == "headline")
    creative.headline = text;
  else if (key == "body")
    creative.body = text;
  else if (key == "advertiser")
    creative.advertiser = text;
  else if (key == "cta" || key == "callToAction")
    creative.callToAction = text;
  else if (key == "store")
    creative.store = text;
  else if (key == "price")
    creative.price = text;
  else if (key == "rating") {
    // NaN is a permitted rating and is matched by its word before the text goes to the number
    // parser.
    if (value == "nan" || value == "NaN") {
      creative.starRating = std::numeric_limits<double>::quiet_NaN();
    } else {
      auto rating = parseNumber(value);
      if (!rating) return "rating must be a number or nan: " + text;
      creative.starRating = *rating;
    }
  } else if (key == "icon" || key == "adchoices") {
    bool ok = true;
    auto size = parseSize(value, ok);
    // Without this test a mistyped size would count as "none" and silently remove the texture.
    if (!ok) return std::string(key) + " must be WxH or none: " + text;
    (key == "icon" ? creative.icon : creative.adChoices) = size;
  } else if (key == "images") {
    creative.images.clear();
    // An empty value means no images. It needs its own case because splitOn would return one empty
    // part, which parseSize rejects.
    if (!value.empty()) {
      for (auto& part : splitOn(value, ',')) {
        bool ok = true;
        auto size = parseSize(part, ok);
        if (!ok) return "images must be a comma-separated list of WxH or none: " + text;
        creative.images.push_back(size);
      }
    }
  } else if (key == "register") {
    auto flag = parseFlag(value);
    if (!flag) return "register must be true or false: " + text;
    creative.registerSucceeds = *flag;
  } else {
    return "unknown native field: " + std::string(key);
  }
  return std::nullopt;
}

}  // namespace sdk
