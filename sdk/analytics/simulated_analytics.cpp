// The analytics and remote-config stand-in.
#include "sdk/analytics/simulated_analytics.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "sdk/common/utc_text.h"

namespace sdk {
namespace {

// Simulates the service by recording each request, choosing its outcome and finishing it later
// through a callback. Remote values move through three stages: the server's in
// config_.remoteValues, a successful fetch's copy in fetched_, and the copy in active_ that
// activate makes and getBoolean reads. mutex_ guards this state and is released before any
// callback runs, so a callback may call back into the SDK. Events are accepted only after
// defaultApp() has been called.
std::string parameterText(const EventParameter& p) {
  if (auto* text = std::get_if<std::string>(&p.value)) return p.name + "=" + *text;
  return p.name + "=" + std::to_string(std::get<int64_t>(p.value));
}

}  // namespace

SimulatedAnalytics::SimulatedAnalytics(Mode mode, Environment environment, AnalyticsConfig config)
    : StandIn("analytics", mode, std::move(environment)),
      config_(std::move(config)),
      eventsFile_(this->environment().dataDirectory / "analytics_events.jsonl") {}

// The worker must stop before this class's members are destroyed, since the scheduled work uses
// them through this. The base destructor would run too late for that.
SimulatedAnalytics::~SimulatedAnalytics() { stopWorker(); }

void SimulatedAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) {
  recordCall("Analytics.checkAndFixDependencies");
  DependencyOutcome outcome;
  {
    std::lock_guard lock(mutex_);
    // A scripted outcome is used for one check, oldest first; with none left, the configured
    // outcome applies.
    if (!dependencyScripts_.empty()) {
      outcome = dependencyScripts_.front();
      dependencyScripts_.pop_front();
    } else {
      outcome = config_.dependencies;
    }
  }
  // An empty status means the check never answers, so the continuation is dropped uncalled.
  if (!outcome.status) return;
  DependencyStatus status = *outcome.status;
  later(outcome.latency, "dependency check", [this, status, onMainThread = std::move(onMainThread)] {
    // The SDK's main-thread continuation: the answer is decided here and handed to the main thread.
    // It may run after this stand-in is gone (replaced before the queue drained), so it keeps only
    // what it needs: the shared call record and the SDK's name.
    environment().mainThread->post([log = environment().callLog, sdk = sdkName(), status, onMainThread] {
      log->record(CallKind::Callback, sdk, "Analytics.dependenciesChecked",
                  {std::string(dependencyStatusName(status))});
      if (onMainThread) onMainThread(status);
    });
  });
}

AnalyticsApp SimulatedAnalytics::defaultApp() {
  recordCall("Analytics.defaultApp");
  std::lock_guard lock(mutex_);
  appReady_ = true;
  return AnalyticsApp{};
}

bool SimulatedAnalytics::appReady() const {
  std::lock_guard lock(mutex_);
  return appReady_;
}

void SimulatedAnalytics::setDefaults(const RemoteDefaults& defaults, std::function<void()> done) {
  std::vector<std::string> args;
  for (auto& [key, value] : defaults) args.push_back(key + "=" + (value ? "true" : "false"));
  recordCall("RemoteConfig.setDefaults", args);
  double latency;
  {
    std::lock_guard lock(mutex_);
    latency = config_.setDefaultsLatency;
  }
  later(latency, "set remote defaults", [this, defaults, done = std::move(done)] {
    {
      std::lock_guard lock(mutex_);
      defaults_.clear();
      // The new defaults replace the old set rather than merging with it. If a key is listed
      // twice, the later value wins.
      for (auto& [key, value] : defaults) defaults_[key] = value;
    }
    recordCallback("RemoteConfig.defaultsSet");
    // Called with mutex_ released, since a continuation that reads getBoolean would otherwise lock
    // it a second time.
    if (done) done();
  });
}

// The outcome is settled at the call, but the server's values and the network's reachability are
// read when the latency has passed. A server value changed in between is therefore part of the
// fetch. cacheExpiration is recorded and has no effect on the result.
void SimulatedAnalytics::fetch(std::chrono::seconds cacheExpiration, std::function<void()> done) {
  recordCall("RemoteConfig.fetch", {"cacheExpiration=" + std::to_string(cacheExpiration.count())});
  FetchOutcome outcome;
  {
    std::lock_guard lock(mutex_);
    if (!fetchScripts_.empty()) {
      outcome = fetchScripts_.front();
      fetchScripts_.pop_front();
    } else {
      outcome = config_.fetch;
    }
  }
  if (outcome.kind == FetchOutcome::Kind::Never) return;
  later(outcome.latency, "remote config fetch", [this, outcome, done = std::move(done)] {
    FetchInfo info;
    {
      std::lock_guard lock(mutex_);
      auto now = environment().wallClock->utcNow();
      // Starts from the previous information, so fields a branch doesn't set carry over: a failed
      // fetch keeps the fetchTime of the last success.
      info = fetchInfo_;
      // Being unreachable overrides whatever outcome was chosen, and a scripted one has been used
      // up all the same.
      if (!environment().reachable()) {
        info.status = LastFetchStatus::Failure;
        info.failureReason = FetchFailureReason::Error;
      } else {
        switch (outcome.kind) {
          case FetchOutcome::Kind::Success:
            fetched_ = config_.remoteValues;
            // Counts successful fetches, not changed values. Fetching identical values again still
            // gives activate something new to report.
            ++fetchedVersion_;
            info.status = LastFetchStatus::Success;
            info.fetchTime = now;
            break;
          case FetchOutcome::Kind::Pending:
            info.status = LastFetchStatus::Pending;
            break;
          case FetchOutcome::Kind::Throttled:
            info.status = LastFetchStatus::Failure;
            info.failureReason = FetchFailureReason::Throttled;
            // The sum needs the clock's own tick type, so fractional seconds are converted first:
            // 1.5 gives an end 1.5 seconds after now.
            info.throttledEndTime = now + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                              std::chrono::duration<double>(outcome.throttleSeconds));
            break;
          case FetchOutcome::Kind::Error:
            info.status = LastFetchStatus::Failure;
            info.failureReason = FetchFailureReason::Error;
            break;
          case FetchOutcome::Kind::Invalid:
            info.status = LastFetchStatus::Failure;
            info.failureReason = FetchFailureReason::Invalid;
            break;
          case FetchOutcome::Kind::Never:
            break;
        }
      }
      fetchInfo_ = info;
    }
    std::vector<std::string> args{std::string(lastFetchStatusName(info.status))};
    // The reason is added only for a failure, because in other states the field may be left over
    // from an earlier fetch.
    if (info.status == LastFetchStatus::Failure)
      args.push_back(std::string(fetchFailureReasonName(info.failureReason)));
    recordCallback("RemoteConfig.fetched", args);
    if (done) done();
  });
}

FetchInfo SimulatedAnalytics::lastFetchInfo() const {
  recordCall("RemoteConfig.lastFetchInfo");
  std::lock_guard lock(mutex_);
  return fetchInfo_;
}

void SimulatedAnalytics::activate(std::function<void(bool activated)> done) {
  recordCall("RemoteConfig.activate");
  double latency;
  {
    std::lock_guard lock(mutex_);
    latency = config_.activateLatency;
  }
  later(latency, "remote config activate", [this, done = std::move(done)] {
    bool activated;
    {
      std::lock_guard lock(mutex_);
      // With fetched version 2 and active version 1, this copies the values and reports true; a
      // second activate finds 2 and 2 and reports false. Several fetches before one activate count
      // as a single activation.
      activated = fetchedVersion_ > activeVersion_;
      if (activated) {
        active_ = fetched_;
        activeVersion_ = fetchedVersion_;
      }
    }
    recordCallback("RemoteConfig.activated", {activated ? "true" : "false"});
    if (done) done(activated);
  });
}

// Accepts six words in any letter case, so "ON" is true. Everything else is false, including "2",
// "1.0" and text with spaces around it.
bool SimulatedAnalytics::textAsBoolean(const std::string& text) {
  std::string lower;
  // The unsigned char matters: tolower is undefined for negative char values.
  for (unsigned char c : text) lower += char(std::tolower(c));
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
    if (lower == yes) return true;
  return false;
}

bool SimulatedAnalytics::getBoolean(const std::string& key) const {
  bool value = false;
  {
    std::lock_guard lock(mutex_);
    // An active value settles the answer even when it reads as false: server text "off" beats a
    // default of true. Defaults count only for keys that active_ lacks.
    if (auto it = active_.find(key); it != active_.end())
      value = textAsBoolean(it->second);
    else if (auto d = defaults_.find(key); d != defaults_.end())
      value = d->second;
  }
  recordCall("RemoteConfig.getBoolean", {key, value ? "true" : "false"});
  return value;
}

void SimulatedAnalytics::logEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  std::vector<std::string> args{name};
  for (auto& p : parameters) args.push_back(parameterText(p));
  recordCall("Analytics.logEvent", args);
  {
    std::lock_guard lock(mutex_);
    // The call is recorded before this check, so a refused event shows in the call record but
    // reaches neither events_ nor the file.
    if (!appReady_)
      throw std::logic_error("The analytics service is not initialised: obtain the default app first.");
    events_.push_back(LoggedEvent{name, parameters});
  }
  // Builds the file's form of the event, where integers stay JSON numbers: level 3 is "level=3" in
  // the call record and "level": 3 here. Parameters keep their order, but a repeated name keeps
  // only its last value, while events_ holds both.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (auto& p : parameters) {
    if (auto* text = std::get_if<std::string>(&p.value))
      params[p.name] = *text;
    else
      params[p.name] = std::get<int64_t>(p.value);
  }
  eventsFile_.append(
      {{"utc", utcText(environment().wallClock->utcNow())}, {"event", name}, {"params", params}});
}

void SimulatedAnalytics::scriptDependencies(DependencyOutcome outcome) {
  std::lock_guard lock(mutex_);
  dependencyScripts_.push_back(outcome);
}

void SimulatedAnalytics::scriptFetch(FetchOutcome outcome) {
  std::lock_guard lock(mutex_);
  fetchScripts_.push_back(outcome);
}

// Changes only the server's side. The game sees the value after a later successful fetch and an
// activate.
void SimulatedAnalytics::setServerValue(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  config_.remoteValues[key] = value;
}

// Once an emptied set is fetched and activated, getBoolean falls back to the defaults for every
// key.
void SimulatedAnalytics::clearServerValues() {
  std::lock_guard lock(mutex_);
  config_.remoteValues.clear();
}

// Affects later setDefaults calls; one already scheduled keeps the latency it was given.
void SimulatedAnalytics::setDefaultsLatency(double seconds) {
  std::lock_guard lock(mutex_);
  config_.setDefaultsLatency = seconds;
}

void SimulatedAnalytics::setActivateLatency(double seconds) {
  std::lock_guard lock(mutex_);
  config_.activateLatency = seconds;
}

std::vector<LoggedEvent> SimulatedAnalytics::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

// Runs one command, with the verb in words[0], so words must not be empty. Wrong arguments give a
// failure result with a usage or error text.
CommandResult SimulatedAnalytics::handleCommand(const std::vector<std::string>& words) {
  const std::string& verb = words[0];
  // A missing word counts as 0 seconds, while a malformed or negative one gives nullopt. Callers
  // for which the number is required must check the word count themselves.
  auto secondsAt = [&](size_t at) -> std::optional<double> {
    if (words.size() <= at) return 0.0;
    auto value = parseNumber(words[at]);
    if (!value || *value < 0) return std::nullopt;
    return value;
  };
  if (verb == "deps") {
    if (words.size() < 2)
      return CommandResult::fail("usage: deps <Available|Unavailable...|never> [latency]");
    DependencyOutcome outcome;
    if (words[1] == "never") {
      outcome.status = std::nullopt;
    } else {
      outcome.status = dependencyStatusFromName(words[1]);
      if (!outcome.status) return CommandResult::fail("unknown dependency status: " + words[1]);
    }
    auto latency = secondsAt(2);
    if (!latency) return CommandResult::fail("latency must be seconds, 0 or more");
    outcome.latency = *latency;
    scriptDependencies(outcome);
    return CommandResult::done();
  }
  if (verb == "fetch") {
    auto kind = words.size() > 1 ? fetchOutcomeKindFromWord(words[1]) : std::nullopt;
    if (!kind)
      return CommandResult::fail(
          "usage: fetch <success|pending|error|invalid|never [latency]|throttled <seconds> [latency]>");
    FetchOutcome outcome{*kind, 0, config_.fetch.throttleSeconds};
    size_t latencyAt = 2;
    if (*kind == FetchOutcome::Kind::Throttled) {
      auto throttle = secondsAt(2);
      // The count check is needed because secondsAt gives 0 for a missing word. In "fetch
      // throttled 60 5" the throttle lasts 60 seconds and the latency is 5, read from index 3.
      if (words.size() < 3 || !throttle)
        return CommandResult::fail("usage: fetch throttled <seconds> [latency]");
      outcome.throttleSeconds = *throttle;
      latencyAt = 3;
    }
    auto latency = secondsAt(latencyAt);
    if (!latency) return CommandResult::fail("latency must be seconds, 0 or more");
    outcome.latency = *latency;
    scriptFetch(outcome);
    return CommandResult::done();
  }
  if (verb == "server") {
    if (words.size() < 2) return CommandResult::fail("usage: server <key=value...|clear>");
    if (words[1] == "clear") {
      clearServerValues();
      return CommandResult::done();
    }
    for (size_t i = 1; i < words.size(); ++i) {
      auto pair = splitKeyValue(words[i]);
      if (!pair || pair->first.empty())
        return CommandResult::fail("server values are key=value: " + words[i]);
      // Pairs are applied one by one, so those before a malformed word stay set even though the
      // command fails.
      setServerValue(pair->first, pair->second);
    }
    return CommandResult::done();
  }
  if (verb == "defaultsdelay" || verb == "activatedelay") {
    // The delay must be given here, so a missing word becomes nullopt instead of the 0 that
    // secondsAt would return.
    auto latency = words.size() > 1 ? secondsAt(1) : std::nullopt;
    if (!latency) return CommandResult::fail("usage: " + verb + " <seconds>");
    if (verb == "defaultsdelay")
      setDefaultsLatency(*latency);
    else
      setActivateLatency(*latency);
    return CommandResult::done();
  }
  if (verb == "value") {
    if (words.size() < 2) return CommandResult::fail("usage: value <key>");
    // Goes through getBoolean, so the query shows the game's own view of the key and leaves a call
    // record like any other read.
    return CommandResult::done(getBoolean(words[1]) ? "true" : "false");
  }
  if (verb == "events") return CommandResult::done(std::to_string(events().size()));
  return CommandResult::fail("unknown analytics command: " + verb);
}

}  // namespace sdk
