// The consent stand-in's settings and scripted outcomes: whether the user's region needs consent,
// how the update answers, and what the user does with a form. Read from the "consent" block of the
// live configuration file.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk {

struct UpdateOutcome {
  enum class Kind { Ok, Error, Never };
  Kind kind = Kind::Ok;
  std::string message;  // Error
  double latency = 0;
};

// What the user does with a consent or privacy-options form.
enum class FormAnswer { Grant, Decline, Dismiss };
std::string_view formAnswerName(FormAnswer answer);

struct FormOutcome {
  // Ask: the form stays on screen until answerForm() (the playable build's buttons, or a test).
  enum class Kind { Grant, Decline, Dismiss, Error, Ask, Never };
  Kind kind = Kind::Grant;
  std::string message;  // Error
  double latency = 0;
};

// Reads "grant", "decline", "dismiss" (also "ok"), "ask", "never", "error"; false for another word.
bool formOutcomeKindFromWord(std::string_view word, FormOutcome::Kind& kind);

struct ConsentConfig {
  bool regionRequiresConsent = false;
  UpdateOutcome update;
  FormOutcome form;
  FormOutcome privacyForm{FormOutcome::Kind::Dismiss, {}, 0};
  // A user who declines still gets ads (non-personalised) when this is set.
  bool declineAllowsAds = false;

  // Reads the "consent" block; throws std::runtime_error naming the wrong field.
  static ConsentConfig fromJson(const nlohmann::json& json);
};

}  // namespace sdk
