// The stand-ins made together, and controls across them.
#include "sdk/stand_ins.h"

namespace sdk {

StandIns::StandIns(Mode mode, Environment environment, SdkConfig config)
    : mode_(mode), environment_(std::move(environment.complete())) {
  ads_ = SimulatedMobileAds::create(mode, environment_, std::move(config.ads));
  consent_ = std::make_unique<SimulatedConsent>(mode, environment_, std::move(config.consent));
  analytics_ = std::make_unique<SimulatedAnalytics>(mode, environment_, std::move(config.analytics));
  attribution_ = std::make_unique<SimulatedAttribution>(mode, environment_);
}

std::shared_ptr<StandIns> StandIns::live(Environment environment, const std::filesystem::path& configFile) {
  return std::make_shared<StandIns>(Mode::Live, std::move(environment), SdkConfig::load(configFile));
}

std::shared_ptr<StandIns> StandIns::stepped(Environment environment, SdkConfig config) {
  return std::make_shared<StandIns>(Mode::Stepped, std::move(environment), std::move(config));
}

std::vector<StandIn*> StandIns::all() {
  return {ads_.get(), consent_.get(), analytics_.get(), attribution_.get()};
}

std::vector<const StandIn*> StandIns::all() const {
  return {ads_.get(), consent_.get(), analytics_.get(), attribution_.get()};
}

bool StandIns::deliverNext() {
  StandIn* first = nullptr;
  std::optional<TaskOrder> best;
  for (StandIn* standIn : all()) {
    auto order = standIn->worker().firstPending();
    if (order && (!best || *order < *best)) {
      best = order;
      first = standIn;
    }
  }
  return first && first->deliverNext();
}

size_t StandIns::deliverDue() {
  size_t n = 0;
  while (true) {
    // Clock and workers are read again on each pass, so a callback that schedules something
    // already due has it delivered in this same call. The due time is inclusive: at 3.0, tasks due
    // at 2.5 and 3.0 go out and one due at 3.2 stays.
    double now = environment_.realClock->seconds();
    StandIn* first = nullptr;
    std::optional<TaskOrder> best;
    for (StandIn* standIn : all()) {
      auto order = standIn->worker().firstPending();
      if (order && order->first <= now && (!best || *order < *best)) {
        best = order;
        first = standIn;
      }
    }
    if (!first || !first->deliverNext()) return n;
    ++n;
  }
}

// Ignores due times and runs until nothing is pending. The limit ends the loop when callbacks keep
// scheduling new ones; a limit of 0 delivers nothing.
size_t StandIns::deliverAll(size_t limit) {
  size_t n = 0;
  while (n < limit && deliverNext()) ++n;
  return n;
}

size_t StandIns::pendingCount() const {
  size_t n = 0;
  for (const StandIn* standIn : all()) n += standIn->pendingCount();
  return n;
}

CommandResult StandIns::command(std::string_view line) {
  auto words = splitCommandWords(line);
  if (!words) return CommandResult::fail("unterminated quote in: " + std::string(line));
  if (words->empty()) return CommandResult::fail("empty command");
  const std::string& head = (*words)[0];
  std::vector<std::string> rest(words->begin() + 1, words->end());
  if (head == "ads") return ads_->command(rest);
  if (head == "consent") return consent_->command(rest);
  if (head == "analytics") return analytics_->command(rest);
  if (head == "attribution") return attribution_->command(rest);
  if (head == "deliver") {
    if (mode_ != Mode::Stepped) return CommandResult::fail("deliver works in stepped mode only");
    // A bare "deliver" means "deliver all".
    std::string what = rest.empty() ? "all" : rest[0];
    if (what == "next") return CommandResult::done(deliverNext() ? "1" : "0");
    if (what == "due") return CommandResult::done(std::to_string(deliverDue()));
    if (what == "all") return CommandResult::done(std::to_string(deliverAll()));
    return CommandResult::fail("deliver takes next, due or all, not " + what);
  }
  if (head == "pending") {
    std::string list;
    for (StandIn* standIn : all())
      for (auto& task : standIn->pending())
        list += (list.empty() ? "" : "; ") + standIn->sdkName() + ": " + task.description;
    return CommandResult::done(list);
  }
  if (head == "autodeliver") {
    // A missing word and an unreadable one end in the same usage failure.
    auto flag = rest.empty() ? std::nullopt : parseFlag(rest[0]);
    if (!flag) return CommandResult::fail("usage: autodeliver <on|off>");
    setAutoDeliver(*flag);
    return CommandResult::done();
  }
  return CommandResult::fail("unknown SDK \"" + head +
                             "\": use ads, consent, analytics, attribution, deliver or pending");
}

}  // namespace sdk
