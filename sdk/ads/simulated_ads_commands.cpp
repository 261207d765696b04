// The ads stand-in's text commands, so the scenario runner can script it by name (docs/sdk.md).
#include "sdk/ads/simulated_mobile_ads.h"

#include <algorithm>

namespace sdk {
namespace {

// A format by its name, in any case ("appOpen", "appopen"), as scenario lines are typed by hand.
std::optional<AdFormat> formatFromWord(std::string_view word) {
  // Lowers ASCII letters only, so the result doesn't depend on the locale. The comparison below is
  // given both ends of both words, so a mere prefix such as "app" doesn't match.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  for (const auto& [format, name] : engine::EnumNames<AdFormat>::entries)
    if (std::equal(name.begin(), name.end(), word.begin(), word.end(),
                   [&](char a, char b) { return lower(a) == lower(b); }))
      return format;
  return std::nullopt;
}

// The count includes the verb itself: 2 means the verb and one argument. Extra words are not
// rejected here.
CommandResult needs(const std::vector<std::string>& words, size_t count, const char* usage) {
  if (words.size() < count) return CommandResult::fail(std::string("usage: ") + usage);
  return CommandResult::done();
}

// A missing word means 0 seconds. An empty result therefore always means that the word is there
// but is negative or not a number.
std::optional<double> latencyWord(const std::vector<std::string>& words, size_t at) {
  if (words.size() <= at) return 0.0;
  auto value = parseNumber(words[at]);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

}  // namespace

// Runs one command line, already split into words; there must be at least one, as words[0] is read
// unchecked. Each verb's branch returns its own result, so only an unknown verb reaches the end.
// Arguments are parsed before a setter is called, so a line refused for its arguments changes no
// setting.
CommandResult SimulatedMobileAds::handleCommand(const std::vector<std::string>& words) {
  const std::string& verb = words[0];

  // Outcome words are verbs themselves and are tried first: "fill unitA 1.5" scripts a fill for
  // unitA with a latency of 1.5 seconds.
  if (auto kind = loadResultKindFromWord(verb)) {
    if (auto r = needs(words, 2, "<fill|nofill|neterror|internal|invalid|never> <unitId> [latency]"); !r.ok)
      return r;
    auto latency = latencyWord(words, 2);
    // words[2] exists here, because latencyWord fails only on a word that is present.
    if (!latency) return CommandResult::fail("latency must be seconds, 0 or more: " + words[2]);
    scriptLoad(words[1], LoadOutcome{*kind, *latency});
    return CommandResult::done();
  }
  if (verb == "default") {
    if (auto r = needs(words, 2, "default <fill|nofill|neterror|internal|invalid|never> [latency]"); !r.ok)
      return r;
    auto kind = loadResultKindFromWord(words[1]);
    auto latency = latencyWord(words, 2);
    // One check covers an unknown outcome and a bad latency, before either value is dereferenced.
    if (!kind || !latency) return CommandResult::fail("usage: default <outcome> [latency]");
    setDefaultLoad(LoadOutcome{*kind, *latency});
    return CommandResult::done();
  }
  if (verb == "unit") {
    if (auto r = needs(words, 2, "unit <unitId>"); !r.ok) return r;
    registerUnit(words[1]);
    return CommandResult::done();
  }
  if (verb == "show" || verb == "defaultshow") {
    // Index of the first step: after the unit id for show, right after the verb for defaultshow.
    // At least one step is needed, so the minimum is 3 words or 2.
    size_t first = verb == "show" ? 2 : 1;
    if (auto r = needs(words, first + 1,
                       verb == "show" ? "show <unitId|*> <steps...>" : "defaultshow <auto|steps...>");
        !r.ok)
      return r;
    // "auto" removes the default script by passing an empty optional. It is recognised only as the
    // first word after the verb.
    if (verb == "defaultshow" && words[1] == "auto") {
      setDefaultShow(std::nullopt);
      return CommandResult::done();
    }
    // Script and delay are declared outside the loop, so every word is handled with what the
    // earlier ones built up. The script is handed over only after the last word is accepted; an
    // error on the way drops it whole.
    ShowScript script;
    double pendingDelay = 0;
    for (size_t i = first; i < words.size(); ++i)
      if (auto error = appendShowWord(script, pendingDelay, words[i])) return CommandResult::fail(*error);
    if (verb == "show")
      scriptShow(words[1], std::move(script));
    else
      setDefaultShow(std::move(script));
    return CommandResult::done();
  }
  if (verb == "close") {
    return closeCurrent() ? CommandResult::done() : CommandResult::fail("no full-screen ad is on screen");
  }
  if (verb == "expire") {
    if (auto r = needs(words, 2, "expire <unitId>"); !r.ok) return r;
    // The number of expired ads is the result text; 0 is still a success.
    return CommandResult::done(std::to_string(expire(words[1])));
  }
  if (verb == "paid") {
    if (auto r = needs(words, 3, "paid <unitId> <micros> [currency]"); !r.ok) return r;
    auto micros = parseInteger(words[2]);
    if (!micros) return CommandResult::fail("micros must be a whole number: " + words[2]);
    // Amounts are in millionths of the currency unit, so 1500000 is 1.5. The currency is USD
    // unless a fourth word names one.
    AdValue value{*micros, words.size() > 3 ? words[3] : "USD", AdValuePrecision::Precise};
    return emitPaid(words[1], value) ? CommandResult::done()
                                     : CommandResult::fail("no live ad of unit " + words[1]);
  }
  if (verb == "refresh") {
    if (auto r = needs(words, 2, "refresh <unitId>"); !r.ok) return r;
    return refresh(words[1]) ? CommandResult::done()
                             : CommandResult::fail("no banner view of unit " + words[1]);
  }
  if (verb == "native") {
    if (auto r = needs(words, 2, "native <unitId> [key=value...]"); !r.ok) return r;
    // Starts from a copy of the configured creative, so fields the line leaves out keep their
    // configured values and config_ itself is not changed.
    NativeCreative creative = config_.native;
    for (size_t i = 2; i < words.size(); ++i) {
      auto pair = splitKeyValue(words[i]);
      if (!pair) return CommandResult::fail("native fields are key=value: " + words[i]);
      if (auto error = setNativeField(creative, pair->first, pair->second))
        return CommandResult::fail(*error);
    }
    scriptNative(words[1], std::move(creative));
    return CommandResult::done();
  }
  if (verb == "click" || verb == "impression") {
    if (auto r = needs(words, 2, "click|impression <unitId>"); !r.ok) return r;
    bool done = verb == "click" ? clickNative(words[1]) : nativeImpression(words[1]);
    // A click also needs registered objects, so its message names that second possible cause.
    return done ? CommandResult::done()
                : CommandResult::fail("no native ad of unit " + words[1] +
                                      (verb == "click" ? " with clickable objects" : ""));
  }
  if (verb == "background") {
    simulateBackground();
    return CommandResult::done();
  }
  if (verb == "foreground") {
    simulateForeground();
    return CommandResult::done();
  }
  if (verb == "init") {
    if (auto r = needs(words, 2, "init <complete [latency]|never>"); !r.ok) return r;
    if (words[1] == "never") {
      setInitOutcome(false);
      return CommandResult::done();
    }
    auto latency = latencyWord(words, 2);
    // "init complete" without a latency completes after 0 seconds; a latency word after "never" is
    // not looked at.
    if (words[1] != "complete" || !latency)
      return CommandResult::fail("usage: init <complete [latency]|never>");
    setInitOutcome(true, *latency);
    return CommandResult::done();
  }
  if (verb == "scale" || verb == "safewidth") {
    if (auto r = needs(words, 2, "scale <factor> | safewidth <dp>"); !r.ok) return r;
    auto value = parseNumber(words[1]);
    // 0 is allowed, since the SDK may report 0 for either value. The safe width loses its
    // fraction: 411.9 becomes 411.
    if (!value || *value < 0) return CommandResult::fail("a value of 0 or more is needed: " + words[1]);
    if (verb == "scale")
      setDeviceScale(float(*value));
    else
      setSafeWidthDp(int(*value));
    return CommandResult::done();
  }
  // Three states in an optional flag: false for portrait, true for landscape, empty to follow the
  // device. The words must match exactly, unlike format names.
  if (verb == "orientation") {
    if (auto r = needs(words, 2, "orientation <portrait|landscape|device>"); !r.ok) return r;
    if (words[1] == "portrait")
      setLandscape(false);
    else if (words[1] == "landscape")
      setLandscape(true);
    else if (words[1] == "device")
      setLandscape(std::nullopt);
    else
      return CommandResult::fail("orientation is portrait, landscape or device");
    return CommandResult::done();
  }
  if (verb == "strict") {
    // A missing word and an unreadable one both end as an empty flag and share the usage message.
    auto flag = words.size() > 1 ? parseFlag(words[1]) : std::nullopt;
    if (!flag) return CommandResult::fail("usage: strict <on|off>");
    setStrictUnitIds(*flag);
    return CommandResult::done();
  }
  if (verb == "count") {
    // Without a format the count covers all live ads, with one only that format's.
    if (words.size() < 2) return CommandResult::done(std::to_string(liveCount()));
    auto format = formatFromWord(words[1]);
    if (!format) return CommandResult::fail("format is interstitial, rewarded, appopen, banner or native");
    return CommandResult::done(std::to_string(liveCount(*format)));
  }
  if (verb == "onscreen") {
    auto current = onScreen();
    // An empty screen is an answer here, not a failure as it is for close.
    if (!current) return CommandResult::done("none");
    return CommandResult::done(std::string(engine::enumName(current->format)) + " " + current->unitId);
  }
  return CommandResult::fail("unknown ads command: " + verb);
}

}  // namespace sdk
