// Reading the consent stand-in's settings.
#include "sdk/consent/consent_config.h"

#include <stdexcept>

namespace sdk {
namespace {

[[noreturn]] void bad(const std::string& where, const std::string& what) {
  throw std::runtime_error("SDK configuration: consent." + where + ": " + what);
}

// The contains() test has to come first, because operator[] on a const object requires the key to
// exist.
double seconds(const nlohmann::json& json, const char* key, double fallback) {
  if (!json.contains(key)) return fallback;
  // Written as a negated >= so that NaN is refused along with negative numbers.
  if (!json[key].is_number() || !(json[key].get<double>() >= 0)) bad(key, "must be seconds, 0 or more");
  return json[key].get<double>();
}

// Fields without a key keep the fallback's value, so a block with only a latency still has the
// fallback's outcome. An error text alone does not select the error outcome.
FormOutcome formBlock(const nlohmann::json& json, const char* outcomeKey, const char* errorKey,
                      const char* latencyKey, FormOutcome fallback) {
  FormOutcome out = fallback;
  if (json.contains(outcomeKey)) {
    if (!json[outcomeKey].is_string() ||
        !formOutcomeKindFromWord(json[outcomeKey].get<std::string>(), out.kind))
      bad(outcomeKey, "must be grant, decline, dismiss, ask, never or error");
  }
  if (json.contains(errorKey)) {
    if (!json[errorKey].is_string()) bad(errorKey, "must be text");
    out.message = json[errorKey].get<std::string>();
  }
  out.latency = seconds(json, latencyKey, out.latency);
  return out;
}

}  // namespace

std::string_view formAnswerName(FormAnswer answer) {
  switch (answer) {
    case FormAnswer::Grant:
      return "grant";
    case FormAnswer::Decline:
      return "decline";
    case FormAnswer::Dismiss:
      return "dismiss";
  }
  // Reached only by a value outside the enumeration.
  return "dismiss";
}

// Leaves `kind` untouched when the word is unknown. The match is exact, so "Grant" is refused.
bool formOutcomeKindFromWord(std::string_view word, FormOutcome::Kind& kind) {
  if (word == "grant")
    kind = FormOutcome::Kind::Grant;
  else if (word == "decline")
    kind = FormOutcome::Kind::Decline;
  else if (word == "dismiss" || word == "ok")
    kind = FormOutcome::Kind::Dismiss;
  else if (word == "error")
    kind = FormOutcome::Kind::Error;
  else if (word == "ask")
    kind = FormOutcome::Kind::Ask;
  else if (word == "never")
    kind = FormOutcome::Kind::Never;
  else
    return false;
  return true;
}

ConsentConfig ConsentConfig::fromJson(const nlohmann::json& json) {
  if (!json.is_object()) throw std::runtime_error("SDK configuration: consent: must be an object");
  ConsentConfig c;
  if (json.contains("region")) {
    std::string region = json["region"].is_string() ? json["region"].get<std::string>() : "";
    if (region != "eea" && region != "other") bad("region", "must be \"eea\" (consent needed) or \"other\"");
    c.regionRequiresConsent = region == "eea";
  }
  c.update.latency = seconds(json, "updateLatency", 0);
  if (json.contains("updateError") && !json["updateError"].is_null()) {
    if (!json["updateError"].is_string()) bad("updateError", "must be text or null");
    c.update.kind = UpdateOutcome::Kind::Error;
    c.update.message = json["updateError"].get<std::string>();
  }
  if (json.contains("updateNever")) {
    if (!json["updateNever"].is_boolean()) bad("updateNever", "must be true or false");
    // Comes after updateError and overrides it: with both set, the update never answers. False
    // changes nothing.
    if (json["updateNever"].get<bool>()) c.update.kind = UpdateOutcome::Kind::Never;
  }
  c.form = formBlock(json, "formOutcome", "formError", "formLatency", c.form);
  c.privacyForm = formBlock(json, "privacyOutcome", "privacyError", "privacyLatency", c.privacyForm);
  if (json.contains("declineAllowsAds")) {
    if (!json["declineAllowsAds"].is_boolean()) bad("declineAllowsAds", "must be true or false");
    c.declineAllowsAds = json["declineAllowsAds"].get<bool>();
  }
  return c;
}

}  // namespace sdk
