// The consent stand-in.
#include "sdk/consent/simulated_consent.h"

#include "sdk/common/state_file.h"

namespace sdk {
namespace {
// Plays the consent SDK from scripted or configured outcomes and keeps the resulting status in a
// JSON file. A public call records itself, picks its outcome under mutex_ and hands the rest to
// later(), whose task changes the state, records the callback and calls the game back. Scripted
// outcomes are used up one per call, in order, before the configured one applies. A form whose
// outcome is Ask stays up, held in showing_ and waiting_, until answerForm() takes it down. Game
// callbacks run with mutex_ released, so they may call back into this class.
constexpr int kErrorNetwork = 2;
constexpr int kErrorInternal = 0;
constexpr int kErrorInvalidOperation = 3;
constexpr int kErrorNotRequired = 5;

std::string geographyText(const ConsentRequestParameters& p) {
  return p.debugSettings ? std::string(debugGeographyName(p.debugSettings->geography)) : "none";
}

// Ids "a" and "b" give "[a,b]"; no ids, or no debug settings, give "[]".
std::string idsText(const ConsentRequestParameters& p) {
  std::string out;
  if (p.debugSettings)
    for (auto& id : p.debugSettings->testDeviceHashedIds) out += (out.empty() ? "" : ",") + id;
  return "[" + out + "]";
}

std::string formName(ConsentFormKind kind) {
  return kind == ConsentFormKind::Consent ? "ConsentForm" : "PrivacyOptionsForm";
}
}  // namespace

SimulatedConsent::SimulatedConsent(Mode mode, Environment environment, ConsentConfig config)
    : StandIn("consent", mode, std::move(environment)), config_(std::move(config)) {
  load();
}

// Has to happen here, not in the base destructor: queued tasks capture `this` and use members that
// are destroyed before the base destructor runs.
SimulatedConsent::~SimulatedConsent() { stopWorker(); }

std::filesystem::path SimulatedConsent::stateFile() const {
  return environment().dataDirectory / "consent_state.json";
}

// All or nothing: the three fields are checked before any is assigned, so a file with a valid
// status but no "privacyOptions" changes nothing. A missing key reads as null here and fails its
// type check.
void SimulatedConsent::load() {
  auto saved = readStateFile(stateFile());
  if (!saved || !saved->is_object()) return;
  // Anything unreadable leaves the fresh-install state, as a first launch would have.
  auto status = (*saved)["status"].is_string() ? consentStatusFromName((*saved)["status"].get<std::string>())
                                               : std::nullopt;
  auto privacy = (*saved)["privacyOptions"].is_string()
                     ? privacyOptionsRequirementFromName((*saved)["privacyOptions"].get<std::string>())
                     : std::nullopt;
  if (!status || !privacy || !(*saved)["adsAllowed"].is_boolean()) return;
  status_ = *status;
  privacy_ = *privacy;
  adsAllowed_ = (*saved)["adsAllowed"].get<bool>();
}

// Callers hold mutex_, so the three values are written as one consistent set.
void SimulatedConsent::persist() {
  writeStateFile(stateFile(), {{"status", std::string(consentStatusName(status_))},
                               {"adsAllowed", adsAllowed_},
                               {"privacyOptions", std::string(privacyOptionsRequirementName(privacy_))}});
}

ConsentStatus SimulatedConsent::consentStatus() const {
  std::lock_guard lock(mutex_);
  return status_;
}

// Needs mutex_ held. adsAllowed_ counts only while the status is Obtained; a value left from an
// earlier answer has no effect in the other states.
bool SimulatedConsent::canRequestAdsLocked() const {
  return status_ == ConsentStatus::NotRequired || (status_ == ConsentStatus::Obtained && adsAllowed_);
}

bool SimulatedConsent::canRequestAds() const {
  std::lock_guard lock(mutex_);
  return canRequestAdsLocked();
}

PrivacyOptionsRequirementStatus SimulatedConsent::privacyOptionsRequirementStatus() const {
  std::lock_guard lock(mutex_);
  return privacy_;
}

// Scripted outcomes and settings stay as they are; only the stored consent is cleared, in memory
// and in the file.
void SimulatedConsent::reset() {
  recordCall("ConsentInformation.reset");
  std::lock_guard lock(mutex_);
  status_ = ConsentStatus::Unknown;
  adsAllowed_ = false;
  privacy_ = PrivacyOptionsRequirementStatus::Unknown;
  persist();
}

void SimulatedConsent::update(const ConsentRequestParameters& parameters, ConsentCallback completion) {
  recordCall("ConsentInformation.update",
             {parameters.tagForUnderAgeOfConsent ? "underAge=true" : "underAge=false",
              "geography=" + geographyText(parameters), "testDevices=" + idsText(parameters)});
  UpdateOutcome outcome;
  {
    std::lock_guard lock(mutex_);
    lastRequest_ = parameters;
    // The outcome is fixed at the time of the call, so a script added afterwards applies to the
    // next update even if this one is still pending.
    if (!updateScripts_.empty()) {
      outcome = updateScripts_.front();
      updateScripts_.pop_front();
    } else {
      outcome = config_.update;
    }
  }
  // The script has been used up by now, and the completion is dropped without being called.
  if (outcome.kind == UpdateOutcome::Kind::Never) return;
  later(outcome.latency, "consent update", [this, parameters, outcome, completion = std::move(completion)] {
    std::optional<FormError> error;
    if (outcome.kind == UpdateOutcome::Kind::Error) {
      error = FormError{kErrorInternal,
                        outcome.message.empty() ? "Consent information update failed." : outcome.message};
    } else if (!environment().reachable()) {
      error = FormError{kErrorNetwork, "Network error: the device is offline."};
    } else {
      std::lock_guard lock(mutex_);
      // Debug geography, unless Disabled, wins over the configured region: with NotEea set, a
      // region that requires consent is still treated as outside.
      bool inRegion = config_.regionRequiresConsent;
      if (parameters.debugSettings && parameters.debugSettings->geography != DebugGeography::Disabled)
        inRegion = parameters.debugSettings->geography == DebugGeography::Eea;
      if (inRegion) {
        // An answer already given survives a refresh inside the region. Outside it the status
        // becomes NotRequired, so a later refresh inside asks again.
        if (status_ != ConsentStatus::Obtained) status_ = ConsentStatus::Required;
        privacy_ = PrivacyOptionsRequirementStatus::Required;
      } else {
        status_ = ConsentStatus::NotRequired;
        privacy_ = PrivacyOptionsRequirementStatus::NotRequired;
      }
      persist();
    }
    recordCallback("ConsentInformation.updated", {error ? error->message : "ok"});
    // Called after the block above has released mutex_, so the completion can query the status or
    // show a form.
    if (completion) completion(error);
  });
}

void SimulatedConsent::loadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
  recordCall("ConsentForm.loadAndShowConsentFormIfRequired");
  FormOutcome outcome;
  bool required;
  {
    std::lock_guard lock(mutex_);
    required = status_ == ConsentStatus::Required;
    // A script is taken only if a form is due; otherwise it stays queued for the next call that
    // needs one.
    if (required && !formScripts_.empty()) {
      outcome = formScripts_.front();
      formScripts_.pop_front();
    } else {
      outcome = config_.form;
    }
  }
  if (!required) {
    // No form to show: the dismissal comes at once, still from the SDK's thread.
    later(0, "consent form not required", [this, onDismissed = std::move(onDismissed)] {
      recordCallback("ConsentForm.dismissed", {"not required"});
      if (onDismissed) onDismissed(std::nullopt);
    });
    return;
  }
  showForm(ConsentFormKind::Consent, outcome, std::move(onDismissed));
}

void SimulatedConsent::showPrivacyOptionsForm(ConsentCallback onDismissed) {
  recordCall("PrivacyOptionsForm.show");
  FormOutcome outcome;
  bool required;
  {
    std::lock_guard lock(mutex_);
    // Depends on the privacy requirement, not on the consent status, so the form can be shown
    // again after consent was obtained.
    required = privacy_ == PrivacyOptionsRequirementStatus::Required;
    if (required && !privacyScripts_.empty()) {
      outcome = privacyScripts_.front();
      privacyScripts_.pop_front();
    } else {
      outcome = config_.privacyForm;
    }
  }
  if (!required) {
    later(0, "privacy options form not required", [this, onDismissed = std::move(onDismissed)] {
      // Unlike the consent form, which reports success when it is not needed, this one reports an
      // error.
      FormError error{kErrorNotRequired, "The privacy options form is not required."};
      recordCallback("PrivacyOptionsForm.dismissed", {error.message});
      if (onDismissed) onDismissed(error);
    });
    return;
  }
  showForm(ConsentFormKind::PrivacyOptions, outcome, std::move(onDismissed));
}

// Shared by both kinds of form. Whether another form is up is checked when the task runs, so of
// two Ask forms requested together the first to run is shown and the second is refused.
void SimulatedConsent::showForm(ConsentFormKind kind, FormOutcome outcome, ConsentCallback callback) {
  if (outcome.kind == FormOutcome::Kind::Never) return;
  later(outcome.latency, "show " + formName(kind), [this, kind, outcome, callback = std::move(callback)] {
    bool busy;
    {
      std::lock_guard lock(mutex_);
      busy = showing_.has_value();
      if (!busy && outcome.kind == FormOutcome::Kind::Ask) {
        showing_ = kind;
        waiting_ = callback;
        // Recorded with mutex_ still held: answerForm() needs the same mutex, so the dismissal
        // cannot be recorded ahead of this entry.
        recordCallback(formName(kind) + ".shown");
        return;
      }
    }
    if (busy) {
      // One form is on screen at a time; the one up keeps its callback and answers later.
      FormError refusal{kErrorInvalidOperation, "Another form is already on screen."};
      recordCallback(formName(kind) + ".dismissed", {refusal.message});
      if (callback) callback(refusal);
      return;
    }
    // Only outcomes that finish within this task get here with work to do, so showing_ is never
    // set for them.
    switch (outcome.kind) {
      case FormOutcome::Kind::Grant:
        finishForm(kind, FormAnswer::Grant, std::nullopt, callback);
        return;
      case FormOutcome::Kind::Decline:
        finishForm(kind, FormAnswer::Decline, std::nullopt, callback);
        return;
      case FormOutcome::Kind::Dismiss:
        finishForm(kind, FormAnswer::Dismiss, std::nullopt, callback);
        return;
      case FormOutcome::Kind::Error:
        finishForm(kind, std::nullopt,
                   FormError{kErrorInternal,
                             outcome.message.empty() ? "The form could not be shown." : outcome.message},
                   callback);
        return;
      case FormOutcome::Kind::Ask:  // shown above
      case FormOutcome::Kind::Never:
        return;
    }
  });
}

// Needs mutex_ held. Dismiss changes nothing, so a required consent stays required and the form
// comes up on the next request. Decline still gives Obtained; with declineAllowsAds off, only
// adsAllowed_ then keeps ads from being requested.
void SimulatedConsent::applyAnswer(FormAnswer answer) {
  if (answer == FormAnswer::Dismiss) return;
  status_ = ConsentStatus::Obtained;
  adsAllowed_ = answer == FormAnswer::Grant || config_.declineAllowsAds;
  persist();
}

// Callers give either an answer or an error. The name of the answer is read only when there is no
// error, so leaving both empty would dereference an empty optional.
void SimulatedConsent::finishForm(ConsentFormKind kind, std::optional<FormAnswer> answer,
                                  std::optional<FormError> error, ConsentCallback callback) {
  if (answer) {
    // The lock ends with this block, before the callback, and the new state is saved by then, so
    // the callback sees the answer applied.
    std::lock_guard lock(mutex_);
    applyAnswer(*answer);
  }
  recordCallback(formName(kind) + ".dismissed",
                 {error ? error->message : std::string(formAnswerName(*answer))});
  if (callback) callback(error);
}

// Takes the form down at once but applies the answer in a later task. A second call before that
// task runs finds nothing showing and returns false.
bool SimulatedConsent::answerForm(FormAnswer answer) {
  std::optional<ConsentFormKind> kind;
  ConsentCallback callback;
  {
    std::lock_guard lock(mutex_);
    if (!showing_) return false;
    kind = showing_;
    // Copied out before waiting_ is cleared, because the task below needs it after the slot is
    // free for another form.
    callback = waiting_;
    showing_.reset();
    waiting_ = nullptr;
  }
  later(0, "answer " + formName(*kind),
        [this, kind, answer, callback] { finishForm(*kind, answer, std::nullopt, callback); });
  return true;
}

// Takes effect at the next update task; the current status does not change.
void SimulatedConsent::setRegionRequiresConsent(bool required) {
  std::lock_guard lock(mutex_);
  config_.regionRequiresConsent = required;
}

// Read when an answer is applied, so it also affects a form already on screen, but not an answer
// given earlier.
void SimulatedConsent::setDeclineAllowsAds(bool allows) {
  std::lock_guard lock(mutex_);
  config_.declineAllowsAds = allows;
}

void SimulatedConsent::scriptUpdate(UpdateOutcome outcome) {
  std::lock_guard lock(mutex_);
  updateScripts_.push_back(std::move(outcome));
}

void SimulatedConsent::scriptForm(FormOutcome outcome) {
  std::lock_guard lock(mutex_);
  formScripts_.push_back(std::move(outcome));
}

void SimulatedConsent::scriptPrivacyForm(FormOutcome outcome) {
  std::lock_guard lock(mutex_);
  privacyScripts_.push_back(std::move(outcome));
}

std::optional<ConsentFormKind> SimulatedConsent::formShowing() const {
  std::lock_guard lock(mutex_);
  return showing_;
}

std::optional<ConsentRequestParameters> SimulatedConsent::lastRequest() const {
  std::lock_guard lock(mutex_);
  return lastRequest_;
}

// Expects at least one word, since words[0] is read unchecked. Commands go through the same public
// methods a test would call, which do their own locking, so mutex_ must not be held on entry.
CommandResult SimulatedConsent::handleCommand(const std::vector<std::string>& words) {
  const std::string& verb = words[0];
  // A missing word means 0 seconds, while one that is not a number or is negative gives nullopt,
  // which callers turn into a failure.
  auto latencyAt = [&](size_t at) -> std::optional<double> {
    if (words.size() <= at) return 0.0;
    auto value = parseNumber(words[at]);
    if (!value || *value < 0) return std::nullopt;
    return value;
  };
  if (verb == "region") {
    if (words.size() < 2 || (words[1] != "eea" && words[1] != "other"))
      return CommandResult::fail("usage: region <eea|other>");
    setRegionRequiresConsent(words[1] == "eea");
    return CommandResult::done();
  }
  if (verb == "declineallows") {
    auto flag = words.size() > 1 ? parseFlag(words[1]) : std::nullopt;
    if (!flag) return CommandResult::fail("usage: declineallows <on|off>");
    setDeclineAllowsAds(*flag);
    return CommandResult::done();
  }
  // Queues an outcome for one future update and does not start one. For "update ok 1.5" the next
  // update succeeds after 1.5 seconds.
  if (verb == "update") {
    if (words.size() < 2) return CommandResult::fail("usage: update <ok [latency]|error <message>|never>");
    if (words[1] == "ok") {
      auto latency = latencyAt(2);
      if (!latency) return CommandResult::fail("latency must be seconds, 0 or more");
      scriptUpdate({UpdateOutcome::Kind::Ok, {}, *latency});
    } else if (words[1] == "error") {
      scriptUpdate({UpdateOutcome::Kind::Error, joinWords(words, 2), 0});
    } else if (words[1] == "never") {
      scriptUpdate({UpdateOutcome::Kind::Never, {}, 0});
    } else {
      return CommandResult::fail("usage: update <ok [latency]|error <message>|never>");
    }
    return CommandResult::done();
  }
  if (verb == "form" || verb == "privacy") {
    FormOutcome outcome;
    if (words.size() < 2 || !formOutcomeKindFromWord(words[1], outcome.kind))
      return CommandResult::fail("usage: " + verb +
                                 " <grant|decline|dismiss|ask|never [latency]|error <message>>");
    // Everything after "error" is message text, so "form error 3" sets the message "3" and no
    // latency.
    if (outcome.kind == FormOutcome::Kind::Error) {
      outcome.message = joinWords(words, 2);
    } else {
      auto latency = latencyAt(2);
      if (!latency) return CommandResult::fail("latency must be seconds, 0 or more");
      outcome.latency = *latency;
    }
    if (verb == "form")
      scriptForm(outcome);
    else
      scriptPrivacyForm(outcome);
    return CommandResult::done();
  }
  if (verb == "answer") {
    FormAnswer answer;
    if (words.size() > 1 && words[1] == "grant")
      answer = FormAnswer::Grant;
    else if (words.size() > 1 && words[1] == "decline")
      answer = FormAnswer::Decline;
    else if (words.size() > 1 && words[1] == "dismiss")
      answer = FormAnswer::Dismiss;
    else
      return CommandResult::fail("usage: answer <grant|decline|dismiss>");
    return answerForm(answer) ? CommandResult::done()
                              : CommandResult::fail("no consent form is waiting for an answer");
  }
  if (verb == "status") {
    // Locks here and uses canRequestAdsLocked(), as canRequestAds() would lock mutex_ a second
    // time. After a decline without ads the text reads "OBTAINED noads privacy=REQUIRED".
    std::lock_guard lock(mutex_);
    return CommandResult::done(std::string(consentStatusName(status_)) +
                               (canRequestAdsLocked() ? " ads" : " noads") +
                               " privacy=" + std::string(privacyOptionsRequirementName(privacy_)));
  }
  if (verb == "reset") {
    reset();
    return CommandResult::done();
  }
  return CommandResult::fail("unknown consent command: " + verb);
}

}  // namespace sdk
