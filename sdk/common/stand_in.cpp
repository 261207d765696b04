// The shared part of the simulated SDKs.
#include "sdk/common/stand_in.h"

namespace sdk {

StandIn::StandIn(std::string sdkName, Mode mode, Environment environment, uint64_t seed)
    : sdkName_(std::move(sdkName)), mode_(mode), env_(std::move(environment.complete())), random_(seed) {
  worker_ = std::make_unique<Worker>(sdkName_, mode_, env_.realClock, env_.sequence);
}

StandIn::~StandIn() { worker_->stop(); }

CommandResult StandIn::command(std::string_view line) {
  auto words = splitCommandWords(line);
  if (!words) return CommandResult::fail("unterminated quote in: " + std::string(line));
  return command(*words);
}

CommandResult StandIn::command(const std::vector<std::string>& words) {
  if (words.empty()) return CommandResult::fail("empty command");
  if (words[0] == "deliver") {
    if (mode_ != Mode::Stepped) return CommandResult::fail("deliver works in stepped mode only");
    std::string what = words.size() > 1 ? words[1] : "all";
    if (what == "next") return CommandResult::done(deliverNext() ? "1" : "0");
    if (what == "due") return CommandResult::done(std::to_string(deliverDue()));
    if (what == "all") return CommandResult::done(std::to_string(deliverAll()));
    return CommandResult::fail("deliver takes next, due or all, not " + what);
  }
  if (words[0] == "pending") {
    std::string list;
    for (auto& task : pending()) list += (list.empty() ? "" : "; ") + task.description;
    return CommandResult::done(list);
  }
  try {
    return handleCommand(words);
  } catch (const std::exception& error) {
    return CommandResult::fail(error.what());
  }
}

void StandIn::recordCall(std::string_view name, std::vector<std::string> args) const {
  env_.callLog->record(CallKind::Call, sdkName_, name, std::move(args));
}

void StandIn::recordCallback(std::string_view name, std::vector<std::string> args) const {
  env_.callLog->record(CallKind::Callback, sdkName_, name, std::move(args));
}

void StandIn::later(double latency, std::string description, std::function<void()> work) {
  worker_->schedule(latency, std::move(description), std::move(work));
}

double StandIn::uniform(double low, double high) {
  if (high <= low) return low;
  std::lock_guard lock(randomMutex_);
  return std::uniform_real_distribution<double>(low, high)(random_);
}

bool StandIn::chance(double probability) {
  if (probability >= 1) return true;
  if (probability <= 0) return false;
  std::lock_guard lock(randomMutex_);
  return std::uniform_real_distribution<double>(0, 1)(random_) < probability;
}

}  // namespace sdk
